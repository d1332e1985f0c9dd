#pragma once
#include "platform/core/Vector2.h"

// The pointer seen as a finger on the screen, as of the current frame.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    Vector2 position{0, 0}; // screen pixels, origin at the bottom left
    Phase phase = Phase::Stationary;
};
