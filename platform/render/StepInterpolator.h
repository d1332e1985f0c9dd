#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class Engine;
class Transform;
class ViewVolume;

// The scene moves at the simulation's steps; the window draws more often. For a drawing, every
// object that moved in the last step is put between where the step before left it and where
// the last one did, then put back, so the simulation never sees it. Nothing runs between a
// step and the drawings after it, so the objects it saw are still there. Objects whose drawn
// radius lies out of the main camera's view, by more than a step's run, are left as they are.
class StepInterpolator {
public:
    // After each step.
    void Record(const Engine& engine);
    // fraction: how far the drawing is from the last step toward the next, 0 to 1.
    void Apply(float fraction);
    void Restore();

private:
    struct Pose {
        const Transform* parent = nullptr;
        Vector3 position;
        Quaternion rotation;
    };
    // An object as a step left it, in the order of the scene's tree.
    struct Seen {
        Transform* transform = nullptr;
        Pose pose;
        bool active = false; // inactive objects are not drawn: only their change flags count
    };
    struct Move {
        Transform* transform = nullptr;
        Pose from;
        Pose to;
    };

    void Visit(Transform& transform, bool active, const ViewVolume* volume);
    const Seen* Before(const Transform* transform);

    // The tree's order seldom changes between two steps: the object the step before saw at
    // the same place is found without a search, and the index is built only when it differs.
    std::vector<Seen> _before;
    std::vector<Seen> _last;
    size_t _cursor = 0;
    std::unordered_map<const Transform*, size_t> _beforeIndex;
    bool _indexed = false;
    std::vector<Move> _moves;
    std::vector<bool> _changed; // of every object in _last, as the step left them
};
