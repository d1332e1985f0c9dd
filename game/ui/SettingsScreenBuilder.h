#pragma once
#include "game/content/UiLayout.h"

class GameObject;
class UISettings;

// Builds the settings panel from its layout under the home screen's canvas, hidden, and
// wires its controls; the home screen's settings button opens it.
namespace SettingsScreenBuilder {
// The object names of the home screen's button that opens it and of its own that closes
// it, by which tools find them.
inline constexpr const char* OpenButtonName = "Settings";
inline constexpr const char* CloseButtonName = "Close";

UISettings& Build(GameObject& homeCanvas, const UiLayout& layout);
} // namespace SettingsScreenBuilder
