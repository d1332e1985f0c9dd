#pragma once
#include <string>

#include "game/crowd/MinionBase.h"
#include "game/crowd/MinionLeader.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MatchRewards.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/scene/Engine.h"

// Plays the game scene as the program builds it, pressing by hand the buttons a player
// would: Play on the home screen, and on the end screen the button that leads on.
class MatchDriver {
public:
    static constexpr float kFrame = 1.0f / 30.0f;
    // The start-up routine takes a little over half a second.
    static constexpr int kHomeFrames = 30;
    // The end screen reports the match 1.5 s after it ends.
    static constexpr float kEndScreenSeconds = 2;
    // Far more than the interstitial and the reset routine take.
    static constexpr int kReloadFrameLimit = 300;

    explicit MatchDriver(Engine& engine) : _engine(engine) {
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        engine.LoadSceneNow(0);
        Frames(kHomeFrames);
    }

    static GameManager& Game() { return GameManager::Get(); }
    static MinionManager& Minions() { return MinionManager::Get(); }

    void Frames(int count) const {
        for (int i = 0; i < count; ++i)
            _engine.Frame(kFrame);
    }
    void Seconds(float seconds) const { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Bots kill one another, from the last team down: team 2 takes the others, then
    // falls to team 3. The player kills nobody.
    static void KillBots(int count) {
        for (int team = count + 1; team >= 2; --team)
            Minions().GetLeader(TeamId{team})->Dead(TeamId{team == 2 ? 3 : 2});
    }
    // Every follower of the player turns neutral.
    static void ReleasePlayersCrowd() {
        const MinionManager::TeamList members = Minions().GetMinionsDatas(TeamId::Player);
        for (const auto& member : members)
            if (MinionBase* unit = member->minion.get())
                unit->MinionLost();
    }
    static void KillPlayer() { Minions().GetLeader(TeamId::Player)->Dead(TeamId{2}); }

    // Waits for the end screen's report, presses on, sits through the interstitial and the
    // reload, and stops on the next home screen. False when the scene never reloaded.
    bool LeaveTheEndScreen() const {
        Seconds(kEndScreenSeconds);
        const int loads = _engine.sceneLoads();
        MatchRewards::Get().InterstitialEndGame();
        return WaitForReloadAfter(loads);
    }

    // Until the scene has been loaded once more than `loads` times, then on to its home
    // screen; false when it never was.
    bool WaitForReloadAfter(int loads) const {
        for (int i = 0; i < kReloadFrameLimit && _engine.sceneLoads() == loads; ++i)
            Frames(1);
        if (_engine.sceneLoads() != loads + 1)
            return false;
        Frames(kHomeFrames);
        return true;
    }

    // A match of a few seconds, ended by the clock or by the player's death, through to
    // the next home screen.
    bool PlayMatch(bool killed) const {
        Game().GameStart();
        Seconds(2);
        if (killed)
            KillPlayer();
        else
            Game().GameOver(false);
        return LeaveTheEndScreen();
    }

private:
    Engine& _engine;
};
