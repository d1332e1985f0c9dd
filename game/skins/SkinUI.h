#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Image;
class Text;

// How many skins the player has unlocked of the catalogue, in numbers and as a bar.
class SkinUI final : public Component {
public:
    Ref<Text> skinProgressText;
    Ref<Image> skinProgressBar;

private:
    void Start() override { Show(); }
    void OnEnable() override { Show(); }
    void Show();
};
