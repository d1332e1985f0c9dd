#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class Engine;
class Transform;

// The scene moves at the simulation's steps; the window draws more often. For a drawing, every
// object that moved in the last step is put between where the step before left it and where
// the last one did, then put back, so the simulation never sees it. Nothing runs between a
// step and the drawings after it, so the objects it saw are still there.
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
    struct Move {
        Transform* transform = nullptr;
        Pose from;
        Pose to;
    };

    void Visit(Transform& transform);

    std::unordered_map<Transform*, Pose> _previous;
    std::vector<std::pair<Transform*, Pose>> _latest;
    std::vector<Move> _moves;
    std::vector<bool> _changed; // of every object in _latest, as the step left them
};
