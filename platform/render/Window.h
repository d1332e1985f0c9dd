#pragma once
#include <optional>
#include <string>

#include "platform/render/WindowPlacement.h"

struct SDL_Window;
union SDL_Event;

// The SDL window with its OpenGL 3.3 core context and Dear ImGui bound to both. High-DPI
// aware: drawing happens at the drawable size, events arrive in window points. The
// framebuffer is multisampled where the driver does that in hardware.
class Window {
public:
    // Throws std::runtime_error with SDL's reason when there is no display or no GL 3.3.
    Window(const std::string& title, const WindowPlacement& placement);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drawable pixels per window point (1 without high DPI).
    float pixelScale() const;
    // Presenting waits for the display's refresh.
    bool vsync() const { return _vsync; }
    // Waits for the display's refresh or not; false when the driver cannot.
    bool SetVsync(bool on);
    // Borderless over the whole display, or back to the window it was.
    void SetFullscreen(bool on);
    bool fullscreen() const;
    // The window's size and position in points, as it stands when not full screen.
    WindowPlacement placement() const;
    // The display's refresh rate, 60 when it does not tell.
    int refreshRate() const;
    int drawableWidth() const;
    int drawableHeight() const;
    // Hands an event to ImGui's platform backend.
    void ImGuiEvent(const SDL_Event& event);
    void BeginImGuiFrame();
    void EndImGuiFrame(); // renders what ImGui was given this frame
    void Present();

    SDL_Window* handle() const { return _window; }

private:
    // The window and its current context, with that many samples per pixel; false when
    // the driver refuses either.
    bool Open(const WindowPlacement& placement, int samples);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    std::optional<WindowPlacement> _windowed; // while full screen: the window it was
};
