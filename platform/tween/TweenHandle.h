#pragma once
#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

class Object;
class Tweener;

// A weak, cheap-to-copy reference to a tween or sequence. Once the tween has finished or
// been killed every call does nothing and the queries read as idle. Settings are meant to
// be made before the tween starts (and before it is added to a sequence).
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count −1 loops forever; 0 and 1 both play once.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // The tween dies with `target`: it is killed without any further callback.
    TweenHandle& SetTarget(const Object& target);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; with `complete` it first jumps to the end and calls
    // OnComplete (once, never again if it has already completed).
    void Kill(bool complete = false) const;

    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // Seconds played since the delay, over every loop.
    float Elapsed() const;
    // Seconds of every loop, without the delay; infinite for endless loops.
    float Duration() const;

    TweenId id() const { return _id; }

protected:
    explicit TweenHandle(TweenId id) : _id(id) {}
    Tweener* Find() const;

private:
    friend class Tween;

    TweenId _id;
};
