#pragma once
#include <string>
#include <vector>

#include "game/content/UiLayouts.h"
#include "platform/content/ContentValue.h"

// The screen layouts under content/ui: hud.json (the in-match HUD), gameover.json (the
// normal game-over panels and the set used when EndGameFS is on) and home.json (the home
// screen and its pop-ups), settings.json (the settings panel) and skins.json (the skin screen). Besides the
// schema, each layout must hold every object the game wires by name.
UiLayout ReadHudLayout(const ContentValue& root);
// settings.json: the settings panel with the home screen's button that opens it.
UiLayout ReadSettingsLayout(const ContentValue& root);
// `set` is "normal" or "getReward".
UiLayout ReadGameOverLayout(const ContentValue& root, const std::string& set);
UiLayout ReadHomeLayout(const ContentValue& root);
// skins.json: the skin screen and its cell.
UiLayout ReadSkinsLayout(const ContentValue& root);

// Start-up's form: every layout, or a ContentError naming the file and the problem.
UiLayouts LoadUiLayouts(const std::string& contentDir);
// The content check's form: one line per problem.
std::vector<std::string> CheckUiLayouts(const std::string& contentDir);
