#pragma once
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"

// A scroll area: its own rectangle is the viewport and `content`, a child of it, is
// dragged inside it. The content is kept covering the viewport from the top (or
// aligned with its top when shorter), as the game's lists expect.
class ScrollRect final : public Component {
public:
    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* value) { _content = value; }
    bool vertical = true;
    bool horizontal = false;
    // How far one notch of the mouse wheel moves the content, in the content's units: a row of
    // the list it holds.
    float wheelStep = 0;

    // From the event system, in screen pixels.
    void BeginDrag(const Vector2& screenPoint);
    void Drag(const Vector2& screenPoint);

    // The mouse wheel: away from the user (positive) shows what is above.
    void Scroll(float notches);

    // Moves the content back inside the viewport.
    void Clamp();

private:
    void LateUpdate() override { Clamp(); }

    Ref<RectTransform> _content;
    Vector2 _dragStartLocal{0, 0};
    Vector2 _contentStart{0, 0};
};
