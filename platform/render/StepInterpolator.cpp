/*
 * Record walks the living roots and their children after a step, and lists the objects whose local
 * pose differs from the step before. Apply sets blended poses for one drawing, and Restore puts
 * the step's own back. They come in that order, with no Record between Apply and Restore, which
 * share the flags saved by position in _latest.
 */
#include "platform/render/StepInterpolator.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace {
// Further than a unit runs in a step: a placement, drawn where it lands.
constexpr float kLeap = 3;
} // namespace

void StepInterpolator::Record(const Engine& engine) {
    _previous.clear();
    for (const auto& [transform, pose] : _latest)
        _previous.emplace(transform, pose);
    _latest.clear();
    _moves.clear();
    for (GameObject* root : engine.roots())
        if (root->IsAlive())
            Visit(root->transform());
}

void StepInterpolator::Visit(Transform& transform) {
    const Pose pose{transform.parent(), transform.localPosition(), transform.localRotation()};
    _latest.emplace_back(&transform, pose);
    const auto before = _previous.find(&transform);
    if (before != _previous.end()) {
        const Pose& from = before->second;
        const bool moved = from.position != pose.position || !(from.rotation == pose.rotation);
        // Local poses under different parents are not comparable, so a reparented object is drawn
        // where it stands.
        if (moved && from.parent == pose.parent && Vector3::Distance(from.position, pose.position) < kLeap)
            _moves.push_back({&transform, from, pose});
    }
    for (Transform* child : transform.children())
        Visit(*child);
}

void StepInterpolator::Apply(float fraction) {
    // Saved before any pose is set, so that Restore can undo whatever the setters do to the flags.
    _changed.clear();
    for (const auto& [transform, pose] : _latest)
        _changed.push_back(transform->hasChanged);
    for (const Move& move : _moves) {
        // From x 2 to x 4, a fraction of 0.25 draws at 2.5.
        move.transform->SetLocalPosition(
            Vector3::LerpUnclamped(move.from.position, move.to.position, fraction));
        move.transform->SetLocalRotation(
            Quaternion::LerpUnclamped(move.from.rotation, move.to.rotation, fraction));
    }
}

// Exactly the poses and change flags the step left: the next step starts from them.
void StepInterpolator::Restore() {
    for (const Move& move : _moves) {
        move.transform->SetLocalPosition(move.to.position);
        move.transform->SetLocalRotation(move.to.rotation);
    }
    // Flags come last, after the setters above.
    for (size_t i = 0; i < _changed.size(); ++i)
        _latest[i].first->hasChanged = _changed[i];
}
