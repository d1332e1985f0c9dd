#pragma once
#include <map>
#include <string>

#include "game/crowd/TeamSkins.h"
#include "game/skins/Skin.h"

// Teams 1 to 10 in the built-in body, each tinted a colour of its own; no model skins.
class PlainTeamSkins final : public TeamSkins {
public:
    PlainTeamSkins() {
        for (int team = 1; team <= 10; ++team) {
            Skin& skin = _skins[team];
            skin.Id = "TEAM_" + std::to_string(team);
            skin.MeshColor = skin.UITextColor = {0.1f * static_cast<float>(team), 0.5f, 0.5f, 1};
        }
    }

    const Skin& GetSkinForTeam(int teamId) const override {
        const auto found = _skins.find(teamId);
        return found != _skins.end() ? found->second : _none;
    }
    GameObject* LoadSkinModel(int) override { return nullptr; }
    void UnloadSkinModel(int, GameObject&) override {}
    int MaxIndex() const override { return 0; }

private:
    std::map<int, Skin> _skins;
    Skin _none;
};
