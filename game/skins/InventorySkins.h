#pragma once
#include "game/content/SkinModelTemplate.h"
#include "game/crowd/TeamSkins.h"
#include "game/skins/InventoryManager.h"
#include "platform/scene/Ref.h"

// The skin inventory as the crowd sees it.
class InventorySkins final : public TeamSkins {
public:
    explicit InventorySkins(InventoryManager& inventory) : _inventory(&inventory) {}

    const Skin& GetSkinForTeam(TeamId teamId) const override { return _inventory->GetSkinForTeam(teamId); }
    TeamLook LookOf(TeamId teamId, const Skin& worn) const override {
        return _inventory->GetLook(teamId, worn);
    }
    // A pooled instance comes back turned by the steering of its last wearer.
    GameObject* LoadSkinModel(TeamId teamId) override {
        GameObject* model = _inventory->LoadSkinModel(teamId);
        if (model)
            SkinModelTemplate::ApplyTemplatePose(model->transform());
        return model;
    }
    void UnloadSkinModel(TeamId teamId, GameObject& model) override {
        _inventory->UnloadSkinModel(teamId, model);
    }
    int MaxIndex() const override { return _inventory->MaxIndex(); }

private:
    Ref<InventoryManager> _inventory;
};
