#pragma once
#include <memory>
#include <vector>

#include "platform/tween/TweenId.h"

class Tweener;

// Owns every tween and sequence and advances them once per frame on game time.
// Callbacks run inside Update and may start or kill tweens, the running one included:
// a killed tween's memory is released only once no tween code is on the stack, and a
// tween started during Update first advances in the next one.
class TweenManager {
public:
    static void Update(float deltaTime);
    // Kills every tween without completing it (scene reloads, tests).
    static void KillAll();

private:
    friend class Tween;
    friend class TweenHandle;
    friend class Sequence;
    friend class SequenceTweener;

    struct Slot {
        std::unique_ptr<Tweener> tweener;
        uint32_t generation = 1;
    };

    // Marks a stretch of tween code: releases wait until the outermost one ends.
    class Busy {
    public:
        Busy() { ++_depth; }
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    static TweenId Add(std::unique_ptr<Tweener> tweener);
    static Tweener* Find(TweenId id);
    static void Kill(TweenId id, bool complete);
    // Removes the tween and its children at once; their handles go inert.
    static void Release(TweenId id);
    static void DropReleased();

    static std::vector<Slot> _slots;
    static std::vector<uint32_t> _freeSlots;
    static std::vector<TweenId> _roots; // creation order; stale entries go at the next Update
    static std::vector<std::unique_ptr<Tweener>> _released;
    static int _depth;
    static bool _updating;
};
