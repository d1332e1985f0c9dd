#pragma once

// How the window shows the game, as the player chose it on the settings panel: the window
// applies a change at its next frame, the interface's canvases scale by it, and each change
// is kept in the profile.
class Display {
public:
    struct Settings {
        bool fullscreen = false;  // borderless, over the whole display
        bool vsync = true;        // presenting waits for the display's refresh
        bool smoothEdges = true;  // multisampling, or the smoothing pass after drawing
        bool shadows = true;      // the ground shadows of buildings and crowds
        int interfaceScale = 100; // percent of the canvases' own scale

        bool operator==(const Settings&) const = default;
    };
    static constexpr int MinInterfaceScale = 90;
    static constexpr int MaxInterfaceScale = 150;

    static const Settings& Current() { return _settings; }
    // Stores the settings (a scale out of range is brought into it) and counts a revision.
    static void Set(Settings settings);
    // Reads them from the profile; a stored value out of range falls back to its default.
    static void Load();
    // Grows with every change, so that the window sees one at its next frame.
    static int revision() { return _revision; }
    // The interface scale as a factor (1 at 100 %).
    static float InterfaceFactor() { return static_cast<float>(_settings.interfaceScale) / 100.0f; }

private:
    static Settings _settings;
    static int _revision;
};
