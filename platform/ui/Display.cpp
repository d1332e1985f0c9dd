/*
 * Holds one shared set of display settings and mirrors it in Prefs as integers. Set writes the
 * keys after a change, while Load replaces the whole set from them and writes nothing back. Both
 * raise the revision only when the settings differ from those held.
 */
#include "platform/ui/Display.h"

#include <algorithm>

#include "platform/prefs/Prefs.h"

namespace {
constexpr const char* kFullscreen = "DISPLAY_FULLSCREEN";
constexpr const char* kVsync = "DISPLAY_VSYNC";
constexpr const char* kSmoothEdges = "DISPLAY_SMOOTH_EDGES";
constexpr const char* kShadows = "DISPLAY_SHADOWS";
constexpr const char* kInterfaceScale = "DISPLAY_INTERFACE_SCALE";

bool ReadSwitch(const char* key, bool fallback) {
    const int stored = Prefs::GetInt(key, fallback ? 1 : 0);
    // A stored 7 is no switch value, so the fallback is returned rather than true.
    return stored == 0 || stored == 1 ? stored == 1 : fallback;
}
} // namespace

Display::Settings Display::_settings;
int Display::_revision = 0;

void Display::Set(Settings settings) {
    // Clamped before the comparison: asking for 200 while 150 is held counts as no change.
    settings.interfaceScale = std::clamp(settings.interfaceScale, MinInterfaceScale, MaxInterfaceScale);
    if (settings == _settings)
        return;
    _settings = settings;
    ++_revision;
    Prefs::SetInt(kFullscreen, settings.fullscreen ? 1 : 0);
    Prefs::SetInt(kVsync, settings.vsync ? 1 : 0);
    Prefs::SetInt(kSmoothEdges, settings.smoothEdges ? 1 : 0);
    Prefs::SetInt(kShadows, settings.shadows ? 1 : 0);
    Prefs::SetInt(kInterfaceScale, settings.interfaceScale);
}

void Display::Load() {
    const Settings defaults;
    Settings loaded;
    loaded.fullscreen = ReadSwitch(kFullscreen, defaults.fullscreen);
    loaded.vsync = ReadSwitch(kVsync, defaults.vsync);
    loaded.smoothEdges = ReadSwitch(kSmoothEdges, defaults.smoothEdges);
    loaded.shadows = ReadSwitch(kShadows, defaults.shadows);
    const int scale = Prefs::GetInt(kInterfaceScale, defaults.interfaceScale);
    // Set clamps, but here a stored 200 becomes the default 100, not the limit 150.
    loaded.interfaceScale =
        scale >= MinInterfaceScale && scale <= MaxInterfaceScale ? scale : defaults.interfaceScale;
    if (loaded != _settings)
        ++_revision;
    _settings = loaded;
}
