#pragma once
#include "platform/scene/Component.h"

struct Skin;

// What the inventory tells about every skin it unlocks. The base listener ignores it; the
// game's listener announces the skin to the player.
class InventoryUnlock : public Component {
public:
    virtual void SkinUnlocked(const Skin&) {}
};
