#pragma once
#include <optional>
#include <string>

#include "game/crowd/CrowdRules.h"

// Where the crowd reads its rules: handed in by the scene assembly, asked each time a rule
// applies, so that a change of phase or tuning counts from that moment.
class MatchRules {
public:
    virtual ~MatchRules() = default;

    virtual CrowdRules Rules() const = 0;
    // The name the player plays under; none without a profile.
    virtual std::optional<std::string> PlayerName() const = 0;
};
