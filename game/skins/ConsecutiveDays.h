#pragma once
#include "game/progress/Achievement.h"

// Counts the returns to the game after more than a day away.
class ConsecutiveDays final : public Achievement {
public:
    int GetRealCurrentState() const override;
    void OnValidation() override;
};
