#pragma once
#include <memory>
#include <string>

#include "game/flow/CameraZoom.h"
#include "game/flow/FollowTarget.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/CrowdAchievements.h"
#include "game/scene/CrowdListeners.h"
#include "game/scene/MatchWiring.h"
#include "game/skins/InventoryManager.h"
#include "game/skins/InventorySkins.h"
#include "platform/graphics/Camera.h"
#include "tests/crowd/CrowdScene.h"

class UIManager;

// The crowd scene with what a match has around it, connected to the crowd's events as the
// game connects them: the camera under its rig, the skin inventory and the achievement
// store; the heads-up display only where a fixture builds it.
class MatchScene : public CrowdScene {
protected:
    void BuildScene() override {
        BuildCameraRig();
        BuildCrowd();
        auto* inventory = GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
        inventory->SkinParameter = skins;
        auto* store = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        MinionManager& minions = *GameObject::Find("MinionManager")->GetComponent<MinionManager>();
        minions.SetTeamSkins(std::make_unique<InventorySkins>(*inventory));
        GameObject& flow = *GameObject::Find("GameManager");
        if (UIManager* ui = BuildDisplay()) {
            CrowdListeners::ConnectHud(minions, *ui);
            MatchWiring::ConnectScreens(*flow.GetComponent<GameManager>(), *ui);
        }
        CrowdListeners::ConnectCameraZoom(minions, *flow.GetComponent<CameraZoom>());
        CrowdAchievements::Listen(minions, *store);
    }

    // The heads-up display and its screens, for the fixtures that show them.
    virtual UIManager* BuildDisplay() { return nullptr; }

    // The inventory's catalogue; a fixture may change it before the scene is built.
    SkinParameter skins = TestSkins();

    // Before the game controller, which takes the camera's pose when it wakes.
    static void BuildCameraRig() {
        GameObject* rig = GameObject::Create("CameraRig");
        rig->AddComponent<FollowTarget>();
        GameObject* camera = GameObject::Create("Main Camera", &rig->transform());
        camera->SetTag(Tag::MainCamera);
        camera->AddComponent<Camera>();
    }

    // The default skin for the player and nine tinted bodies for the bots.
    static SkinParameter TestSkins() {
        SkinParameter skins;
        Skin base;
        base.Activated = true;
        base.DefaultSkin = true;
        base.Id = "DEFAULT_1";
        skins.Skins.push_back(base);
        for (int i = 0; i < 9; ++i) {
            Skin bot = base;
            bot.DefaultSkin = false;
            bot.Id = "BOT_" + std::to_string(i);
            bot.MeshColor = {0.1f * static_cast<float>(i), 0.5f, 0.5f, 1};
            skins.Skins.push_back(bot);
        }
        return skins;
    }
};
