#pragma once
#include "game/content/UiLayout.h"

// Every screen layout the game scene builds: the HUD and both sets of game-over panels.
struct UiLayouts {
    UiLayout hud;
    UiLayout gameOver;
    UiLayout gameOverGetReward;
};
