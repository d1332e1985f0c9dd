/*
 * Works out whether a control may react right now and shows it as a tint. The answer is not
 * stored: a press asks for it once, and each late update asks again, so a change in a canvas group
 * above needs no notification to show.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Selectable::IsInteractable() const {
    if (!_interactable || !isActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, so a group beside it counts too, and one
    // enabled group that is not interactable blocks it from any height.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable)
                return false;
    return true;
}

void Selectable::OnPointerDown() {
    _pressed = IsInteractable();
}

void Selectable::OnPointerUp() {
    _pressed = false;
}

void Selectable::Awake() {
    if (!_targetGraphic)
        _targetGraphic = GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (Graphic* graphic = _targetGraphic.get())
        graphic->SetTint(!IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor);
}
