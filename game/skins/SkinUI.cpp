/*
 * Writes the number of unlocked skins against the size of the catalogue, reading the inventory
 * afresh each time. With 3 skins of 12 the text is "3 / 12" and the bar fills to 0.25.
 */
#include "game/skins/SkinUI.h"

#include <string>

#include "game/skins/InventoryManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SkinUI::Show() {
    const InventoryManager* inventory = InventoryManager::Find();
    if (!inventory)
        return;
    const size_t unlocked = inventory->GetPlayerSkinList().size();
    const size_t catalogue = inventory->GetSkinList().size();
    if (Text* text = skinProgressText.get())
        text->SetText(std::to_string(unlocked) + " / " + std::to_string(catalogue));
    // An empty catalogue would mean dividing by zero, so the bar then keeps its fill while the
    // text is still written.
    if (Image* bar = skinProgressBar.get(); bar && catalogue > 0)
        bar->SetFillAmount(static_cast<float>(unlocked) / static_cast<float>(catalogue));
}
