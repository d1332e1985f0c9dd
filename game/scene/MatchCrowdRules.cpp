/*
 * Answers the crowd's questions about the match by reading the controllers at the moment of the
 * call. Each call to Rules fills a fresh CrowdRules from Tuning, MatchState and CameraZoom;
 * nothing is cached here, so a changed tuning value shows up at the next call.
 */
#include "game/scene/MatchCrowdRules.h"

#include "game/content/Tuning.h"
#include "game/flow/CameraZoom.h"
#include "game/flow/MatchState.h"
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
    // Reached only by a value outside the cases above, which then reads as a finished match.
    return MatchPhase::Over;
}
} // namespace

CrowdRules MatchCrowdRules::Rules() const {
    const Tuning& tuning = Tuning::Get();
    return {.Phase = PhaseOf(MatchState::Get().State()),
            .BaseSpeed = tuning.BaseSpeed,
            .PlayerSpeed = CameraZoom::Get().GetPlayerCheatSpeed(),
            .FollowRotationSpeed = tuning.FollowRotationSpeed,
            .ModuloMoveSpread = tuning.ModuloMoveSpread,
            .NeutralConversionDelay = tuning.NeutralConversionDelay,
            .EnnemyConversionDelay = tuning.EnnemyConversionDelay,
            .SummoningSickness = tuning.SummoningSickness,
            .TeamCount = tuning.TeamCount,
            .GameTimerDuration = tuning.GameTimerDuration,
            .KillRewardMinions = tuning.KillRewardMinions,
            .InstaKill = tuning.InstaKill};
}

// An empty optional means there is no profile at all, which differs from a profile whose name is
// an empty string.
std::optional<std::string> MatchCrowdRules::PlayerName() const {
    const PlayerData* profile = PlayerData::Find();
    if (!profile)
        return std::nullopt;
    return profile->PlayerName();
}
