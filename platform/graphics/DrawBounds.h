#pragma once
#include "platform/scene/Component.h"

class GameObject;
class ViewVolume;

// Everything its object and those under it draw lies within `radius` of the object's
// position (times its scale): while that sphere is out of view, the window neither gathers
// any of it to draw nor follows its moves between steps. A crowd's units carry one, so
// that a view of a few hundred of them walks a few hundred, not the whole crowd.
class DrawBounds final : public Component {
public:
    float radius = 1;

    // The object's bounds, or null when it has none (or they are disabled).
    static const DrawBounds* Of(const GameObject& object);
    // False when the object has bounds and the volume cannot see them, grown by `margin`.
    static bool MaySee(const GameObject& object, const ViewVolume& volume, float margin = 0);
};
