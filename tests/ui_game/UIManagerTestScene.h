#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/actors/Player.h"
#include "game/content/Tuning.h"
#include "game/content/UiLayoutLoader.h"
#include "game/crowd/MinionLeader.h"
#include "game/ui/HudScreenBuilder.h"
#include "game/ui/InGameScreens.h"
#include "game/ui/UIManager.h"
#include "platform/input/Handheld.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/ui/Screen.h"
#include "tests/flow/MatchScene.h"

// The match scene with the HUD manager and every screen it drives, built from the shipped
// layouts, in English. Leaders are placed far apart and show as "Team<id>" in the ranking
// (the registry's drawn names are those of the notices); team 1 is the
// player's, steered by the player, and each wears a crown object for the crown checks.
class UIManagerTestScene : public MatchScene {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        Random::InitState(7);
        Screen::SetResolution(screenWidth, 2208);
        LocalizationManager::Init(std::string(THRONGS_SOURCE_DIR) + "/content/text");
        LocalizationManager::SetLanguage("English");
        Handheld::SetVibrator([this] { ++pulses; });
        engine.RegisterScene(0, [this] { BuildScene(); });
        engine.LoadSceneNow(0);
        Frames(30);
    }

    void TearDown() override {
        Handheld::SetVibrator({});
        LocalizationManager::Reset();
        Screen::SetResolution(1242, 2208);
    }

    UIManager* BuildDisplay() override {
        GameObject& flow = *GameObject::Find("GameManager");
        flow.GetComponent<Tuning>()->EndGameFS = endGameFS;
        GameManager* game = flow.GetComponent<GameManager>();
        auto* ui = GameObject::Create("UIManager")->AddComponent<UIManager>();
        BuildInGameScreens(*game->references.GameCanvas, Layouts(), *ui);
        HudScreenBuilder::BuildMarkers(*GameObject::Create("OffscreenIndicatorCanvas"), Layouts().hud, *ui);
        return ui;
    }

    static const UiLayouts& Layouts() {
        static const UiLayouts layouts = LoadUiLayouts(std::string(THRONGS_SOURCE_DIR) + "/content");
        return layouts;
    }

    static UIManager& Ui() { return UIManager::Get(); }
    static UIManager::EditorReferences& Refs() { return Ui().references; }
    static Color TeamColor(int team) {
        return InventoryManager::Get().GetSkinForTeam(TeamId{team}).UITextColor;
    }

    // Teams 1, 2, … with these crowd sizes, registered in that order.
    std::vector<MinionLeader*> Teams(const std::vector<int>& sizes) {
        Minions().GenerateNames();
        std::vector<MinionLeader*> leaders;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const float x = static_cast<float>(leaders.size()) * 40;
            MinionLeader& leader = Leader(x, 0);
            const int team = leader.GetTeamID().id();
            leader.SetPlayerName("Team" + std::to_string(team));
            leader.SetCrown(GameObject::Create("Crown"));
            leader.Crown()->SetActive(false);
            if (team == 1) {
                leader.SetIsPlayer(true);
                leader.GetComponent<Player>()->SetEnabled(true);
            }
            leaders.push_back(&leader);
        }
        Frames(1);
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] > 0)
                Crowd(*leaders[i], sizes[i]);
        return leaders;
    }

    // The team whose crown shows, 0 when none does.
    int Crowned() const {
        for (int team = 1; team <= Minions().GetNbTeam(); ++team)
            if (Minions().GetLeader(TeamId{team})->Crown()->activeSelf())
                return team;
        return 0;
    }

    bool endGameFS = false;
    int screenWidth = 1242;
    int pulses = 0;
};
