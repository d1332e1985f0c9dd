#pragma once
#include <map>
#include <vector>

#include "game/skins/Skin.h"
#include "game/skins/SkinParameter.h"
#include "platform/scene/SceneSingleton.h"

class GameObject;

// The skins the teams wear. For now every team wears a built-in-body skin of the
// catalogue, one per team in catalogue order; the player's choice, unlocking and the
// model pools come with the inventory's own work.
class InventoryManager final : public SceneSingleton<InventoryManager> {
public:
    ::SkinParameter SkinParameter;

    int MaxIndex() const { return _maxIndex; }
    const Skin& GetSkinForTeam(int teamId) const;
    // Own-model skins are not worn yet: there is no instance to hand out.
    GameObject* LoadSkinModel(int) { return nullptr; }
    void UnloadSkinModel(int teamId, GameObject& obj);

private:
    void Awake() override;

    Skin _defaultSkin;
    std::map<int, Skin> _skinAttribution;
    int _maxIndex = 0;
};
