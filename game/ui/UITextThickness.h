#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// Keeps a second text (a shadow or a thicker outline behind a label) showing what the
// label shows, at the label's size.
class UITextThickness final : public Component {
public:
    Ref<Text> src;
    Ref<Text> target;

private:
    void Awake() override;
    void LateUpdate() override;
};
