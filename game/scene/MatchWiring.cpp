/*
 * Fills the hooks of the spawner, the timer, the home screen and the game controller with lambdas,
 * so that those controllers reach ranks, camera and display without knowing them. Where a lambda
 * finds RankManager or UIManager through Find, it does so at each call and falls back to zero,
 * null or no action when there is none. The hooks that link two given objects hold a Ref to the
 * one they call and test it first.
 */
#include "game/scene/MatchWiring.h"

#include "game/content/Tuning.h"
#include "game/crowd/MinionBase.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/FollowTarget.h"
#include "game/flow/GameManager.h"
#include "game/flow/TimerManager.h"
#include "game/progress/HomeManager.h"
#include "game/progress/RankManager.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIManager.h"

namespace {
constexpr float kArrivalTextSize = 20;
} // namespace

void MatchWiring::ConnectSpawner(SpawnManager& spawner) {
    SpawnManager::Hooks& hooks = spawner.hooks;
    hooks.PlayerRank = [] {
        const RankManager* ranks = RankManager::Find();
        return ranks ? ranks->GetPlayerRank() : 0;
    };
    // Copies the PlayerRank hook, so that one has to be assigned first; replacing it later leaves
    // this lambda asking the old one.
    hooks.BotRanks = [playerRank = hooks.PlayerRank] {
        return RankManager::GetRandomRankForIA(playerRank(), Tuning::Get().TeamCount);
    };
    hooks.RankReward = [](int rank) {
        const RankManager* ranks = RankManager::Find();
        if (!ranks || ranks->RankInfos.empty())
            return 0;
        const std::vector<PlayerRankInfos>& table = ranks->RankInfos;
        // A rank beyond the table reads as the first one.
        const auto entry = static_cast<size_t>(rank) < table.size() ? static_cast<size_t>(rank) : 0;
        // With five entries, rank 2 pays entry 2 while rank 5 pays entry 0. A negative rank
        // becomes a huge size_t in the cast and so pays entry 0 too.
        return table[entry].reward;
    };
    hooks.FollowWithCamera = [](GameObject& leader) { CameraZoom::Get().SetFollowCamTarget(leader); };
    hooks.AddMarker = [](TeamId team) -> LeaderMarker* {
        UIManager* ui = UIManager::Find();
        return ui ? ui->AddArrowhead(team) : nullptr;
    };
    hooks.CrownFollows = [](GameObject& crown, GameObject& leader) {
        if (FollowTarget* follow = crown.GetComponent<FollowTarget>())
            follow->SetTarget(&leader);
    };
    hooks.ShowArrival = [](MinionBase& unit, const Color& color) {
        if (UIManager* ui = UIManager::Find())
            ui->FeedbackMinionEnrolled(unit, "+1", kArrivalTextSize, color);
    };
}

void MatchWiring::ConnectTimer(TimerManager& timer) {
    timer.hooks.PopUp = [](int secondsLeft) {
        if (UIManager* ui = UIManager::Find())
            ui->ShowTimer(secondsLeft);
    };
    timer.hooks.Clock = [](int secondsLeft) {
        if (UIManager* ui = UIManager::Find())
            ui->SetTimer(secondsLeft);
    };
}

void MatchWiring::ConnectPlay(HomeManager& home, GameManager& game) {
    home.hooks.Play = [flow = Ref<GameManager>(&game)] {
        if (GameManager* started = flow.get())
            started->GameStart();
    };
}

void MatchWiring::ConnectScreens(GameManager& game, UIManager& ui) {
    game.hooks.MatchStarting = [display = Ref<UIManager>(&ui)] {
        if (UIManager* shown = display.get())
            shown->UpdatePoints();
    };
    // Without its screens the place stays as it was.
    game.hooks.ShowEnd = [&game, display = Ref<UIManager>(&ui)](bool dead) {
        // The game can be held by plain reference because this hook is stored inside it; the
        // display has a lifetime of its own and is tested through the Ref.
        UIManager* shown = display.get();
        return shown ? shown->GameOver(dead) : game.GetEndGamePosition();
    };
}
