/*
 * Tests a sphere around an object against the view volume, so a caller can tell whether it may be
 * seen. An object without enabled bounds counts as visible.
 */
#include "platform/graphics/DrawBounds.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/graphics/ViewVolume.h"
#include "platform/scene/GameObject.h"

// An exact type test: far cheaper than a cast over the thousands of objects of a crowd.
const DrawBounds* DrawBounds::Of(const GameObject& object) {
    for (const auto& component : object.components())
        if (typeid(*component) == typeid(DrawBounds) && component->isActiveAndEnabled())
            return static_cast<const DrawBounds*>(component.get());
    return nullptr;
}

bool DrawBounds::MaySee(const GameObject& object, const ViewVolume& volume, float margin) {
    const DrawBounds* bounds = Of(object);
    if (!bounds)
        return true;
    const Transform& transform = object.transform();
    const Vector3 scale = transform.lossyScale();
    const Vector3 at = transform.position();
    // The largest axis scale, sign dropped, keeps the sphere big enough: radius 2 at scale (1, -3,
    // 1) with margin 0.5 reaches 6.5.
    const float reach =
        bounds->radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) + margin;
    return volume.Sees({at.x, at.y, at.z}, reach);
}
