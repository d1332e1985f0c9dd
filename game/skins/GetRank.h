#pragma once
#include <string>

#include "game/progress/Achievement.h"

// Reaching a rank tier: the objective is the tier's first rank index, and the description
// names the tier rather than the number.
class GetRank final : public Achievement {
public:
    std::string GetDescription() const override;
    // "_SILVER" for 3, "_GOLD" for 6, "_DIAMOND" for 9, "_PLATINUM" for 12; empty otherwise.
    static std::string TierKey(int rankIndex);
};
