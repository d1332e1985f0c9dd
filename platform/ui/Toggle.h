#pragma once
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// An on/off switch: a click flips it; its graphic (the check mark) is shown while on.
class Toggle final : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Graphic* graphic() const { return _graphic.get(); }
    void SetGraphic(Graphic* value);

    void OnPointerClick() override;

private:
    void ShowState();

    bool _isOn = true;
    Ref<Graphic> _graphic;
};
