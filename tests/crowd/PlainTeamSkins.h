/*
 * Answers skin lookups from a table that the constructor fills once, so a scene can colour its
 * teams without loading models.
 */
#pragma once
#include <map>
#include <string>

#include "game/crowd/Skin.h"
#include "game/crowd/TeamSkins.h"

// Every team with a slot in the built-in body, each tinted a colour of its own; no model skins.
class PlainTeamSkins final : public TeamSkins {
public:
    PlainTeamSkins() {
        for (int slot = 0; slot < TeamId::MaxTeams; ++slot) {
            const TeamId team = TeamId::FromSlot(slot);
            Skin& skin = _skins[team];
            skin.Id = "TEAM_" + std::to_string(team.id());
            // Red alone tells the teams apart: id 3 gets (0.3, 0.5, 0.5).
            skin.MeshColor = skin.UITextColor = {0.1f * static_cast<float>(team.id()), 0.5f, 0.5f, 1};
        }
    }

    // A team missing from the table gets the default-built _none, so the returned reference is
    // valid for as long as this object lives.
    const Skin& GetSkinForTeam(TeamId teamId) const override {
        const auto found = _skins.find(teamId);
        return found != _skins.end() ? found->second : _none;
    }
    TeamLook LookOf(TeamId, const Skin& worn) const override {
        return {worn.MeshColor, worn.UITextColor, worn.UIShadowColor, {}};
    }
    GameObject* LoadSkinModel(TeamId) override { return nullptr; }
    void UnloadSkinModel(TeamId, GameObject&) override {}
    int MaxIndex() const override { return 0; }

private:
    std::map<TeamId, Skin> _skins;
    Skin _none;
};
