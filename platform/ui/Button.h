#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A press released on the same button, while it is interactable, is a click.
class Button final : public Selectable {
public:
    UiEvent<> onClick;

    void OnPointerClick() override;
};
