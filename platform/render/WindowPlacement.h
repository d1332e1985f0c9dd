#pragma once
#include <optional>

// Where the window stood and how big it was, kept in the profile between runs (in points;
// the windowed size, also while full screen).
struct WindowPlacement {
    int width = 540;
    int height = 960;
    std::optional<int> x; // none: centred
    std::optional<int> y;

    // The stored placement when the displays can show it. A size larger than the display
    // gives `fallback` (shrunk to fit) and a position off every display centres the window,
    // each said in one console line. Nothing stored gives `fallback`, centred.
    static WindowPlacement Restore(const WindowPlacement& fallback);
    static void Store(const WindowPlacement& placement);
};
