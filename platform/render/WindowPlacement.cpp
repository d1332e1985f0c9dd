/*
 * Keeps the window's size and position in the preferences between runs. Restore takes the stored
 * values only as far as the present displays allow: a position on no display is dropped, and a
 * size out of range gives way to the fallback, clamped to the display. Store only sets the values;
 * WindowLoop::Run calls Prefs::Save after it.
 */
#include "platform/render/WindowPlacement.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "platform/core/Console.h"
#include "platform/prefs/Prefs.h"

namespace {
constexpr const char* kWidth = "WINDOW_WIDTH";
constexpr const char* kHeight = "WINDOW_HEIGHT";
constexpr const char* kX = "WINDOW_X";
constexpr const char* kY = "WINDOW_Y";

// The display that holds the point, or none.
std::optional<SDL_Rect> DisplayAt(int x, int y) {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        const SDL_Point point{x, y};
        // Usable bounds leave out areas such as a taskbar, so a point there counts as on no
        // display.
        if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && SDL_PointInRect(&point, &bounds))
            return bounds;
    }
    return std::nullopt;
}

std::string Size(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}
} // namespace

WindowPlacement WindowPlacement::Restore(const WindowPlacement& fallback) {
    if (!Prefs::HasKey(kWidth) || !Prefs::HasKey(kHeight))
        return fallback;
    // The displays are known once SDL's video is up; the window opens on it later.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fallback;
    WindowPlacement stored;
    stored.width = Prefs::GetInt(kWidth);
    stored.height = Prefs::GetInt(kHeight);
    // A position counts only as a pair, so testing stored.x alone is enough below.
    if (Prefs::HasKey(kX) && Prefs::HasKey(kY)) {
        stored.x = Prefs::GetInt(kX);
        stored.y = Prefs::GetInt(kY);
    }
    std::optional<SDL_Rect> display;
    // The window's centre decides: at x = 1800 and 400 wide it is 2000, on a second display that
    // starts at 1920.
    if (stored.x)
        display = DisplayAt(*stored.x + stored.width / 2, *stored.y + stored.height / 2);
    if (!display && stored.x) {
        Console::Log("window: the stored position is on no display; centred");
        stored.x = stored.y = std::nullopt;
    }
    // Stays empty if SDL cannot tell the bounds, and the stored size is then taken unchecked.
    SDL_Rect bounds{0, 0, 0, 0};
    if (display)
        bounds = *display;
    else
        SDL_GetDisplayUsableBounds(0, &bounds);
    // Balances the SDL_InitSubSystem above; SDL counts these calls.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (bounds.w <= 0 || bounds.h <= 0) // a display that does not tell its size
        return stored;
    if (stored.width < 64 || stored.height < 64 || stored.width > bounds.w || stored.height > bounds.h) {
        WindowPlacement refused = fallback;
        // The inner max keeps the upper limit from falling below 64, which std::clamp requires. A
        // fallback width of 1600 on a display 1280 wide becomes 1280.
        refused.width = std::clamp(fallback.width, 64, std::max(64, bounds.w));
        refused.height = std::clamp(fallback.height, 64, std::max(64, bounds.h));
        Console::Log("window: the stored size " + Size(stored.width, stored.height) +
                     " does not fit the display (" + Size(bounds.w, bounds.h) + "); " +
                     Size(refused.width, refused.height) + ", centred");
        return refused;
    }
    return stored;
}

void WindowPlacement::Store(const WindowPlacement& placement) {
    Prefs::SetInt(kWidth, placement.width);
    Prefs::SetInt(kHeight, placement.height);
    // Without both coordinates, any position stored earlier stays as it was.
    if (placement.x && placement.y) {
        Prefs::SetInt(kX, *placement.x);
        Prefs::SetInt(kY, *placement.y);
    }
}
