#pragma once
#include "game/content/UiLayout.h"

// Every screen layout the game scene builds: the HUD, both sets of game-over panels and
// the home screen, the settings panel, the skin screen and the pause panel.
struct UiLayouts {
    UiLayout hud;
    UiLayout gameOver;
    UiLayout gameOverGetReward;
    UiLayout home;
    UiLayout settings;
    UiLayout skins;
    UiLayout pause;
    UiLayout display; // the display and controls pages of the settings panel
};
