#pragma once
#include "game/crowd/MatchRules.h"

// The crowd's rules as the game controller holds them now, and the profile's name.
class MatchCrowdRules final : public MatchRules {
public:
    CrowdRules Rules() const override;
    std::optional<std::string> PlayerName() const override;
};
