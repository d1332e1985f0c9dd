#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/content/PrefsKeys.h"
#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/progress/HomeManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/RankManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/core/Random.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/scene/Engine.h"
#include "tests/progress/TempStore.h"
#include "tests/sdk/EventRows.h"

// The game scene as the program builds it, on a store of its own, with a rank table small
// enough to follow by hand: ranks leave at 10, 30, 60 and 100 experience, and their leaders
// start with 0, 3, 5 and 8 followers.
class HomeScene : public ::testing::Test {
public:
    static std::vector<PlayerRankInfos> Table() {
        const auto rank = [](const char* tier, int step, int requiredXp, int reward, float shade) {
            return PlayerRankInfos{{tier, step, {shade, 0.5f, 0.2f, 1}},
                                   requiredXp,
                                   reward,
                                   {shade, 0.6f, 0.3f, 1},
                                   {shade * 0.5f, 0.3f, 0.1f, 1}};
        };
        return {rank("Bronze", 1, 10, 0, 0.1f), rank("Bronze", 2, 30, 3, 0.2f),
                rank("Bronze", 3, 60, 5, 0.3f), rank("Silver", 1, 100, 8, 0.4f)};
    }

protected:
    static constexpr float kFrame = 1.0f / 30;

    struct Seed {
        Seed() { Random::InitState(5); }
    } seed;
    TempStore store;
    Engine engine;

    HomeScene() {
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        LocalizationManager::SetLanguage("English");
    }

    // A launch of the game with that experience stored, up to its first home screen.
    void Launch(int xp) {
        Prefs::SetInt(PrefsKeys::PLAYER_PREFS_XP, xp);
        engine.LoadSceneNow(0);
        // Before the spawner hands out the starting followers.
        RankManager::Get().RankInfos = Table();
        RunToHome();
    }

    // What a match leaves: the experience stored and the scene loaded again, up to the
    // moment its home screen shows (the bar has just started). `prepare` runs on the new
    // scene before its home screen is filled.
    void Return(int xp, const std::function<void(HomeManager&)>& prepare = nullptr) {
        PlayerData::Get().SetPlayerXp(xp);
        const int loads = engine.sceneLoads();
        engine.LoadScene(0);
        while (engine.sceneLoads() == loads)
            engine.Frame(kFrame);
        if (prepare)
            prepare(HomeManager::Get());
        RunToHome();
    }

    // The loading cover goes in the frame after the home screen is filled.
    void RunToHome() {
        for (int i = 0; i < 60 && Game().references.LoadingScreen->activeSelf(); ++i)
            engine.Frame(kFrame);
        ASSERT_FALSE(Game().references.LoadingScreen->activeSelf());
        ASSERT_TRUE(Game().references.HomeCanvas->activeSelf());
    }

    void Seconds(float seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames)
            engine.Frame(kFrame);
    }

    static GameManager& Game() { return GameManager::Get(); }
    static HomeManager& Home() { return HomeManager::Get(); }
    static HomeManager::EditorReferences& Refs() { return HomeManager::Get().references; }

    std::vector<EventRow> Rows(const std::string& name) const {
        std::vector<EventRow> rows = ReadEventRows(store.path());
        std::erase_if(rows, [&name](const EventRow& row) { return row.name != name; });
        return rows;
    }

    static std::vector<MinionBase*> Followers() {
        std::vector<MinionBase*> followers;
        for (const auto& member : MinionManager::Get().GetMinionsDatas(TeamId::Player))
            followers.push_back(member->minion.get());
        return followers;
    }
};
