/*
 * Turns raw pointer and key input into calls on controls, scroll areas and the focused field.
 * PointerDown records what was hit, PointerMove may turn that press into a drag, and PointerUp
 * ends it as a click or as nothing. The press and the focus are shared state held through Ref, and
 * Raycast does the hit testing for all pointer input.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneServices.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace {
struct PointerState {
    Ref<Selectable> pressed;
    Ref<ScrollRect> scroll;
    Vector2 pressPosition{0, 0};
    bool down = false;
    bool dragging = false;
};

PointerState pointer;
Ref<Selectable> selected;

template <class T> T* InParents(Graphic* graphic) {
    return graphic ? graphic->GetComponentInParent<T>() : nullptr;
}

// The scroll area a press or the wheel at that point reaches: the one holding what was hit,
// else, between a list's entries, the list under the point inside the panel that was hit.
ScrollRect* ScrollAreaAt(Graphic* hit, const Vector2& position) {
    if (ScrollRect* scroll = InParents<ScrollRect>(hit))
        return scroll;
    if (!hit)
        return nullptr;
    for (ScrollRect* scroll : hit->GetComponentsInChildren<ScrollRect>())
        if (const auto* rect = scroll->GetComponent<RectTransform>();
            rect && rect->screenRect().Contains(position))
            return scroll;
    return nullptr;
}

// The selected control need not be a field, and a field may be selected without being in edit, so
// typed input needs both checks.
InputField* FocusedField() {
    auto* field = dynamic_cast<InputField*>(selected.get());
    return field && field->isFocused() ? field : nullptr;
}
} // namespace

bool EventSystem::PointerDown(const Vector2& position) {
    Graphic* hit = Raycast(position);
    Selectable* control = InParents<Selectable>(hit);
    // Pressing elsewhere takes the focus away, which ends a field's edit through OnDeselect.
    // Pressing the focused field again keeps it.
    if (selected && selected.get() != control)
        SetSelected(nullptr);
    pointer = PointerState{control, ScrollAreaAt(hit, position), position, true, false};
    if (control)
        control->OnPointerDown();
    return hit != nullptr;
}

void EventSystem::PointerMove(const Vector2& position) {
    // Without a scroll area no drag can start, so such a press may wander any distance and still
    // click if it is released on its control.
    if (!pointer.down || !pointer.scroll)
        return;
    if (!pointer.dragging) {
        const float moved =
            std::hypot(position.x - pointer.pressPosition.x, position.y - pointer.pressPosition.y);
        // Measured from the press, not from the last move: at the default threshold of 10, an
        // offset of (6, 8) is exactly 10 and not yet a drag.
        if (moved <= dragThreshold)
            return;
        pointer.dragging = true;
        pointer.scroll->BeginDrag(pointer.pressPosition);
        // The control is released as soon as the drag begins. PointerUp returns early after a
        // drag, so the control is not released twice and gets no click.
        if (Selectable* control = pointer.pressed.get())
            control->OnPointerUp();
    }
    if (ScrollRect* scroll = pointer.scroll.get())
        scroll->Drag(position);
}

void EventSystem::PointerUp(const Vector2& position) {
    if (!pointer.down)
        return;
    const PointerState released = pointer;
    // Cleared before the control's handlers run, so that they find no press in progress; the copy
    // carries what is still needed.
    pointer = PointerState{};
    if (released.dragging)
        return;
    Selectable* control = released.pressed.get();
    if (!control)
        return;
    control->OnPointerUp();
    // Hit again at the release point and compared by control, not by graphic: pressing a button's
    // label and releasing on its background is still a click.
    if (InParents<Selectable>(Raycast(position)) == control)
        control->OnPointerClick();
}

void EventSystem::Scroll(const Vector2& position, float notches) {
    if (ScrollRect* scroll = ScrollAreaAt(Raycast(position), position))
        scroll->Scroll(notches);
}

void EventSystem::TextInput(std::string_view utf8) {
    if (InputField* field = FocusedField())
        field->AppendTyped(utf8);
}

void EventSystem::KeyDown(Key key) {
    InputField* field = FocusedField();
    if (!field)
        return;
    // Enter and Escape both take the other branch and keep the text typed so far.
    if (key == Key::Backspace)
        field->Backspace();
    else
        field->Submit();
}

bool EventSystem::IsPointerOverUIObject(const Vector2& position) {
    return Raycast(position) != nullptr;
}

Graphic* EventSystem::Raycast(const Vector2& position) {
    const std::vector<CanvasDrawItem> items = CanvasDrawList::Collect();
    // Items are walked from the last to the first, because what is drawn later lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->Hits(position))
            return it->graphic;
    return nullptr;
}

Selectable* EventSystem::currentSelected() {
    return selected.get();
}

void EventSystem::SetSelected(Selectable* selectable) {
    if (selected.get() == selectable)
        return;
    Selectable* previous = selected.get();
    // Replaced before OnDeselect is called: a field that deactivates there asks for the current
    // selection, and must not find itself and clear it again.
    selected = selectable;
    if (previous)
        previous->OnDeselect();
}

bool EventSystem::wantsTextInput() {
    return FocusedField() != nullptr;
}

void EventSystem::Reset() {
    // Forgets the focus without calling OnDeselect, unlike SetSelected(nullptr).
    pointer = PointerState{};
    selected = nullptr;
}

namespace {
// A launch and every scene load start with no press and no focus.
[[maybe_unused]] const bool registered =
    SceneServices::Register({.atLaunch = &EventSystem::Reset, .atSceneLoad = &EventSystem::Reset});
} // namespace
