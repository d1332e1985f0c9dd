/*
 * Fills the list with one cell per catalogue skin when it starts, and refreshes those cells at
 * every enable. An enable that comes before Start finds slotList empty and does nothing; the new
 * cells then draw themselves through SkinSlot's own Start.
 */
#include "game/skins/SkinList.h"

#include "game/skins/InventoryManager.h"
#include "game/skins/SkinSlot.h"
#include "platform/scene/GameObject.h"

void SkinList::Start() {
    const InventoryManager* inventory = InventoryManager::Find();
    if (!inventory || !skinSlotTemplate)
        return;
    for (const Skin& skin : inventory->GetSkinList()) {
        GameObject* cell =
            Object::Instantiate(skinSlotTemplate, Vector3::zero(), Quaternion::identity(), &transform());
        SkinSlot* slot = cell ? cell->GetComponent<SkinSlot>() : nullptr;
        if (!slot)
            continue;
        cell->transform().SetLocalScale(Vector3::one());
        // The cell keeps its own copy of the skin, whose Unlocked flag can go out of date;
        // SkinSlot::Refresh therefore asks the inventory first.
        slot->skin = skin;
        slotList.emplace_back(slot);
    }
}

void SkinList::OnEnable() {
    for (const Ref<SkinSlot>& slot : slotList)
        if (SkinSlot* cell = slot.get())
            cell->Refresh();
}
