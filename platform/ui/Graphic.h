#pragma once
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

// Something drawn on a canvas. Its colour is the authored one; the tint is what the
// selectable driving it adds (pressed, disabled), and the renderer multiplies both with
// the alpha of the canvas groups above.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    // Takes part in hit testing.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    Color tint() const { return _tint; }
    void SetTint(const Color& value) { _tint = value; }

protected:
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color{1, 1, 1, 1};
    Color _tint{1, 1, 1, 1};
    bool _raycastTarget;
};
