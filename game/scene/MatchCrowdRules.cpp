#include "game/scene/MatchCrowdRules.h"

#include "game/flow/GameManager.h"
#include "game/progress/PlayerData.h"

namespace {
MatchPhase PhaseOf(STATES state) {
    switch (state) {
    case STATES::HOME:
        return MatchPhase::Home;
    case STATES::GAME:
        return MatchPhase::Running;
    case STATES::GAMEOVER:
        return MatchPhase::Over;
    }
    return MatchPhase::Over;
}
} // namespace

CrowdRules MatchCrowdRules::Rules() const {
    const GameManager& game = GameManager::Get();
    return {.Phase = PhaseOf(game.State()),
            .BaseSpeed = game.BaseSpeed,
            .PlayerSpeed = game.GetPlayerCheatSpeed(),
            .FollowRotationSpeed = game.FollowRotationSpeed,
            .ModuloMoveSpread = game.ModuloMoveSpread,
            .NeutralConversionDelay = game.NeutralConversionDelay,
            .EnnemyConversionDelay = game.EnnemyConversionDelay,
            .SummoningSickness = game.SummoningSickness,
            .TeamCount = game.TeamCount,
            .GameTimerDuration = game.GameTimerDuration,
            .KillRewardMinions = game.KillRewardMinions,
            .InstaKill = game.InstaKill()};
}

std::optional<std::string> MatchCrowdRules::PlayerName() const {
    const PlayerData* profile = PlayerData::Find();
    if (!profile)
        return std::nullopt;
    return profile->PlayerName();
}
