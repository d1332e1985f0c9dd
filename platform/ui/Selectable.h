#pragma once
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

// Base of the controls. The event system hands it the presses that hit its graphics
// (or its children's); it reacts only while interactable, and tints its target graphic
// by its state.
class Selectable : public Component {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, enabled and not held back by a canvas group above.
    bool IsInteractable() const;

    // The graphic tinted by state; the graphic on the same object unless set.
    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return _pressed; }

    // From the event system.
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}
    // Another element took the keyboard focus, or the pointer pressed nothing.
    virtual void OnDeselect() {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};
