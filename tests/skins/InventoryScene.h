#pragma once
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "game/progress/PlayerData.h"
#include "game/skins/InventoryManager.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/skins/TestCatalogue.h"

// The profile and the inventory alone, built as a scene load builds them: the profile
// first, the inventory with its catalogue in place before it wakes; Start runs at the
// first frame.
class InventoryScene : public ::testing::Test {
protected:
    Engine engine;

    void SetUp() override {
        Prefs::DeleteAll();
        Random::InitState(5);
    }

    InventoryManager& Load(const SkinParameter& catalogue) {
        engine.RegisterScene(0, [catalogue] {
            GameObject::Create("PlayerData")->AddComponent<PlayerData>();
            GameObject::Create("InventoryManager")->AddComponent<InventoryManager>()->SkinParameter =
                catalogue;
        });
        engine.LoadSceneNow(0);
        engine.Frame(1.0f / 30);
        return InventoryManager::Get();
    }

    static std::vector<std::string> Ids(const std::vector<Skin*>& skins) {
        std::vector<std::string> ids;
        for (const Skin* skin : skins)
            ids.push_back(skin->Id);
        return ids;
    }

    // The skin of every team from 1 to 10.
    static std::vector<std::string> TeamSkins(const InventoryManager& inventory) {
        std::vector<std::string> ids;
        for (int team = 1; team <= 10; ++team)
            ids.push_back(inventory.GetSkinForTeam(TeamId{team}).Id);
        return ids;
    }
};
