#pragma once
#include "game/crowd/TeamSkins.h"
#include "game/skins/InventoryManager.h"
#include "platform/scene/Ref.h"

// The skin inventory as the crowd sees it.
class InventorySkins final : public TeamSkins {
public:
    explicit InventorySkins(InventoryManager& inventory) : _inventory(&inventory) {}

    const Skin& GetSkinForTeam(int teamId) const override { return _inventory->GetSkinForTeam(teamId); }
    GameObject* LoadSkinModel(int teamId) override { return _inventory->LoadSkinModel(teamId); }
    void UnloadSkinModel(int teamId, GameObject& model) override {
        _inventory->UnloadSkinModel(teamId, model);
    }
    int MaxIndex() const override { return _inventory->MaxIndex(); }

private:
    Ref<InventoryManager> _inventory;
};
