/*
 * Sends each newly unlocked skin straight to the home screen, or else queues it and announces it
 * in the match. GetSkinsToUnlock drains the queue, while memory and SetMemory save and restore it
 * as ids.
 */
#include "game/skins/SkinUnlocker.h"

#include "game/skins/InventoryManager.h"
#include "platform/scene/GameObject.h"

void SkinUnlocker::Awake() {
    // DontDestroyOnLoad works on root objects, so the object leaves its parent first.
    transform().SetParent(nullptr);
    Object::DontDestroyOnLoad(&gameObject());
}

void SkinUnlocker::SkinUnlocked(const Skin& skin) {
    if (hooks.IsOnHome && hooks.IsOnHome()) {
        if (hooks.ShowAtHome)
            hooks.ShowAtHome(skin);
        return;
    }
    _skinsToUnlock.push_back(skin);
    if (hooks.ShowInGame)
        hooks.ShowInGame(skin);
}

std::vector<Skin> SkinUnlocker::GetSkinsToUnlock() {
    std::vector<Skin> skins = std::move(_skinsToUnlock);
    // A vector that has been moved from is valid but not guaranteed to be empty, so it is cleared
    // explicitly.
    _skinsToUnlock.clear();
    return skins;
}

std::vector<std::string> SkinUnlocker::memory() const {
    std::vector<std::string> ids;
    for (const Skin& skin : _skinsToUnlock)
        ids.push_back(skin.Id);
    return ids;
}

// Replaces the queue instead of adding to it, and calls no hook. Without an inventory no id can be
// resolved and the queue ends up empty.
void SkinUnlocker::SetMemory(const std::vector<std::string>& skinIds) {
    _skinsToUnlock.clear();
    const InventoryManager* inventory = InventoryManager::Find();
    for (const std::string& id : skinIds)
        if (const Skin* skin = inventory ? inventory->GetSkin(id) : nullptr)
            _skinsToUnlock.push_back(*skin);
}
