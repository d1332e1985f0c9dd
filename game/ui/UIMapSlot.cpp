/*
 * Paints one map's slot from state held elsewhere: the maps manager decides whether it is locked,
 * the map screen whether it is highlighted. SetMap stores the map and repaints, while a click is
 * only passed to the screen, so the slot's look changes at the next Refresh. AssetName reads
 * through the stored map's asset, so SetMap has to come before the other calls.
 */
#include "game/ui/UIMapSlot.h"

#include "game/skins/InventoryManager.h"
#include "game/ui/MapUIManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"

void UIMapSlot::SetMap(const LevelMapsManager::Map& map) {
    _map = map;
    if (Text* name = references.NameText.get())
        name->SetText(map.MapAsset->DisplayName);
    Refresh();
}

void UIMapSlot::Refresh() {
    const LevelMapsManager* maps = LevelMapsManager::Find();
    // Without a maps manager the slot shows as locked.
    const bool unlocked = maps && maps->IsMapUnlocked(AssetName());
    if (Image* background = references.Background.get()) {
        // A downloaded map's picture arrives with its bundle, after the slot was made.
        if (const auto icon = SpriteLibrary::Find(LevelMapsManager::IconName(AssetName())))
            background->SetSprite(icon);
        background->SetColor(unlocked ? Color::white() : references.LockedBackgroundColor);
    }
    if (Image* lock = references.Lock.get())
        lock->gameObject().SetActive(!unlocked);
    Image* panel = references.SelectionPanel.get();
    if (!panel)
        return;
    const MapUIManager* screen = MapUIManager::Find();
    // Compared by asset name, so with no map screen the panel is hidden.
    const bool shown = screen && screen->DisplayedMap() == AssetName();
    panel->gameObject().SetActive(shown);
    if (shown)
        if (const InventoryManager* inventory = InventoryManager::Find())
            panel->SetColor(inventory->GetSkinForTeam(TeamId::Player).UITextColor);
}

void UIMapSlot::SelectMap() {
    if (MapUIManager* screen = MapUIManager::Find())
        screen->MapClicked(AssetName());
}
