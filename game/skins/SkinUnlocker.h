#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/crowd/Skin.h"
#include "game/skins/InventoryUnlock.h"
#include "platform/scene/SceneSingleton.h"

// Makes sure the player sees every skin the moment it is unlocked: at once on the home
// screen; during a match on the game's banner, and again on the next home screen, which is
// why it lives across scene loads and keeps those skins until that screen takes them. A copy
// in a reloaded scene takes itself away.
class SkinUnlocker final
    : public SceneSingleton<SkinUnlocker, SecondInstance::DestroysItself, InventoryUnlock> {
public:
    // The screens of the scene loaded now; the scene assembly wires them at every load, and
    // an unwired one does nothing.
    struct Hooks {
        std::function<bool()> IsOnHome;
        std::function<void(const Skin&)> ShowAtHome;
        std::function<void(const Skin&)> ShowInGame;
    };

    Hooks hooks;

    void SkinUnlocked(const Skin& skin) override;
    // The skins waiting for the home screen, in unlock order; the queue is emptied.
    std::vector<Skin> GetSkinsToUnlock();

    // What it carries into the next scene, which a match recording keeps.
    std::vector<std::string> memory() const;
    // Skins the inventory does not know are left out.
    void SetMemory(const std::vector<std::string>& skinIds);

private:
    void Awake() override;

    std::vector<Skin> _skinsToUnlock;
};
