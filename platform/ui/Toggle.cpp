/*
 * Holds a switch's value and enables its mark to match, updating the mark before listeners are
 * called so that they find both already changed.
 */
#include "platform/ui/Toggle.h"

void Toggle::SetIsOn(bool value) {
    if (value == _isOn)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::SetGraphic(Graphic* value) {
    _graphic = value;
    ShowState();
}

void Toggle::OnPointerClick() {
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::ShowState() {
    if (Graphic* mark = _graphic.get())
        mark->SetEnabled(_isOn);
}
