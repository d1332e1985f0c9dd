#pragma once
#include "game/crowd/Skin.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Image;

// One cell of the plain skin list: the skin's picture, tinted while the skin is locked.
// Pressing it makes the skin the current one in the inventory.
class SkinSlot final : public Component {
public:
    Skin skin;
    Ref<Image> icon;
    Color LockedIconColor{0.1f, 0.1f, 0.14f, 0.85f};

    void Refresh();
    void UseSkin();

private:
    void Start() override { Refresh(); }
};
