/*
 * Blends the poses of two successive steps for drawing. Record walks the living roots after a
 * step, pairs each transform with its pose in the previous walk and lists those worth blending.
 * Apply then writes the blended poses and Restore writes the step's own poses back, so the two
 * must run as a pair with no Record between them.
 */
#include "platform/render/StepInterpolator.h"

#include <optional>

#include "platform/graphics/Camera.h"
#include "platform/graphics/ViewVolume.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

namespace {
// Further than a unit runs in a step: a placement, drawn where it lands.
constexpr float kLeap = 3;
} // namespace

void StepInterpolator::Record(const Engine& engine) {
    // The last walk becomes the one to compare with; swapping lets both vectors keep their
    // storage.
    std::swap(_before, _last);
    _last.clear();
    _cursor = 0;
    _beforeIndex.clear();
    _indexed = false;
    _moves.clear();
    std::optional<ViewVolume> volume;
    if (const Camera* camera = Camera::main())
        volume.emplace(*camera);
    for (GameObject* root : engine.roots())
        if (root->IsAlive())
            Visit(root->transform(), true, volume ? &*volume : nullptr);
}

const StepInterpolator::Seen* StepInterpolator::Before(const Transform* transform) {
    // If the step before saw A B C D and B is gone, C misses at the cursor, the index finds it at
    // 2, and the cursor moves to 3, where D matches without a search.
    if (_cursor < _before.size() && _before[_cursor].transform == transform)
        return &_before[_cursor++];
    if (!_indexed) {
        for (size_t i = 0; i < _before.size(); ++i)
            _beforeIndex.emplace(_before[i].transform, i);
        _indexed = true;
    }
    const auto found = _beforeIndex.find(transform);
    if (found == _beforeIndex.end())
        return nullptr;
    _cursor = found->second + 1;
    return &_before[found->second];
}

void StepInterpolator::Visit(Transform& transform, bool active, const ViewVolume* volume) {
    // A skipped tree is not recorded either, so in its first step back in view it has no earlier
    // pose and is drawn where it stands.
    if (volume && !volume->MaySeeTree(transform.gameObject(), kLeap))
        return;
    active = active && transform.gameObject().activeSelf();
    const Seen now{
        &transform, {transform.parent(), transform.localPosition(), transform.localRotation()}, active};
    const Seen* before = Before(&transform);
    if (active && before && before->active) {
        const Pose& from = before->pose;
        const Pose& to = now.pose;
        const bool moved = from.position != to.position || !(from.rotation == to.rotation);
        // Local poses under different parents cannot be blended. A move of 2.5 is blended, one of
        // 3 or more is not.
        if (moved && from.parent == to.parent && Vector3::Distance(from.position, to.position) < kLeap)
            _moves.push_back({&transform, from, to});
    }
    _last.push_back(now);
    for (Transform* child : transform.children())
        Visit(*child, active, volume);
}

void StepInterpolator::Apply(float fraction) {
    _changed.clear();
    // Read before any pose is written, so that Restore can undo flags raised by the writes below.
    for (const Seen& seen : _last)
        _changed.push_back(seen.transform->hasChanged);
    for (const Move& move : _moves) {
        // From x = 2 to x = 4, a fraction of 0.25 draws at 2.5.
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
    // Flags go last, after the pose writes that could raise them; _changed and _last share their
    // indices.
    for (size_t i = 0; i < _changed.size(); ++i)
        _last[i].transform->hasChanged = _changed[i];
}
