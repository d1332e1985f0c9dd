#include "platform/graphics/GroundShadows.h"

#include <algorithm>
#include <cmath>

namespace {
// The widest of the object's axes seen from above: its size on the map.
float FootprintWidth(const std::array<float, 16>& m) {
    float widest = 0;
    for (size_t column = 0; column < 3; ++column)
        widest = std::max(widest, std::hypot(m[column * 4], m[column * 4 + 1]));
    return widest;
}
} // namespace

void GroundShadows::Collect(const DrawList& list, const Look& look) {
    blobs.clear();
    for (auto& batch : projected)
        batch.clear();
    for (size_t kind = 0; kind < list.opaque.size(); ++kind) {
        for (const DrawList::Instance& instance : list.opaque[kind])
            Add(instance, kind, look);
        for (const DrawList::Instance& instance : list.transparent[kind])
            Add(instance, kind, look);
    }
}

void GroundShadows::Add(const DrawList::Instance& instance, size_t kind, const Look& look) {
    if (instance.shadow == ShadowShape::Projected) {
        projected[kind].push_back(instance);
        return;
    }
    if (instance.shadow != ShadowShape::Blob)
        return;
    // Along the sun's ray from the object's origin down to the ground (up is -z); a sun at
    // the horizon would throw it to infinity, so its height above the ground is bounded.
    // A runner's hop leaves the shadow under its feet.
    const Vector3& sun = look.towardSun;
    const float sunHeight = std::max(-sun.z, 0.1f);
    const float raised = -instance.model[14];
    const float height = raised < kContactHeight ? 0 : raised;
    const float x = instance.model[12] - sun.x * height / sunHeight;
    const float y = instance.model[13] - sun.y * height / sunHeight;
    const float size = kBlobSpread * FootprintWidth(instance.model);
    blobs.push_back({{size, 0, 0, 0, 0, size, 0, 0, 0, 0, 1, 0, x, y, -kBlobLift, 1}, instance.color});
}
