#include "game/skins/SkinSlot.h"

#include "game/skins/InventoryManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteLibrary.h"

void SkinSlot::Refresh() {
    Image* picture = icon.get();
    if (!picture)
        return;
    // The inventory's record knows whether the skin has been unlocked since the cell was made.
    const InventoryManager* inventory = InventoryManager::Find();
    const Skin* current = inventory ? inventory->GetSkin(skin.Id) : nullptr;
    const bool unlocked = current ? current->Unlocked : skin.Unlocked;
    if (!skin.Icon.empty())
        picture->SetSprite(SpriteLibrary::Load(skin.Icon));
    picture->SetColor(unlocked ? Color::white() : LockedIconColor);
}

void SkinSlot::UseSkin() {
    if (InventoryManager* inventory = InventoryManager::Find())
        inventory->UseSkin(skin.Id);
}
