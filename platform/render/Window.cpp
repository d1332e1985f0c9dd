#include "platform/render/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/core/Console.h"
#include "platform/render/Gl.h"

namespace {
constexpr int kSamples = 4; // multisampling smooths every edge of the city and the crowds

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

void RequestSamples(int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

// A software rasteriser runs its whole pipeline for every sample: measured with Mesa's
// llvmpipe, 4x multisampling more than doubles the cost of a frame. Without samples the
// scene renderer smooths edges in one pass after drawing instead.
bool SoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("SWR") != std::string::npos;
}
} // namespace

bool Window::Open(const WindowPlacement& placement, int samples) {
    RequestSamples(samples);
    // Hidden and untitled until the framebuffer is settled: a window closed after a first
    // try is never shown nor found by its title.
    _window = SDL_CreateWindow(
        "", placement.x.value_or(SDL_WINDOWPOS_CENTERED), placement.y.value_or(SDL_WINDOWPOS_CENTERED),
        placement.width, placement.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!_window)
        return false;
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    return true;
}

void Window::Close() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
}

Window::Window(const std::string& title, const WindowPlacement& placement) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) != 0)
        throw SdlFailure("cannot start SDL");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8); // ground shadows darken each pixel once
    // A driver without multisampled framebuffers refuses the window or the context: ask
    // again without, as for a software rasteriser.
    if (Open(placement, kSamples) && SoftwareRasteriser())
        Close();
    if (!_window && !Open(placement, 0)) {
        const auto failure = SdlFailure("cannot open a window with an OpenGL 3.3 core context");
        SDL_Quit();
        throw failure;
    }
    SDL_SetWindowTitle(_window, title.c_str());
    SDL_ShowWindow(_window);
    // Drawn at the display's rate, a late frame shown at once where the driver allows;
    // without vsync the loop paces itself.
    SetVsync(true);
    int samples = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples);
    Console::Log("window: " + (samples > 0 ? std::to_string(samples) + "x multisampling"
                                           : "no multisampling, edges smoothed after drawing"));

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini beside the player's files
    ImGui_ImplSDL2_InitForOpenGL(_window, _context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
}

Window::~Window() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool Window::SetVsync(bool on) {
    _vsync = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!_vsync)
        SDL_GL_SetSwapInterval(0);
    return _vsync == on;
}

// Borderless over the display the window is on, drawn by the window itself: it needs no
// window manager's help (a bare X server has none).
void Window::SetFullscreen(bool on) {
    if (on == fullscreen())
        return;
    if (on) {
        SDL_Rect display;
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &display) != 0)
            return;
        _windowed = placement();
        SDL_SetWindowBordered(_window, SDL_FALSE);
        SDL_SetWindowResizable(_window, SDL_FALSE);
        SDL_SetWindowPosition(_window, display.x, display.y);
        SDL_SetWindowSize(_window, display.w, display.h);
        SDL_RaiseWindow(_window);
    } else {
        const WindowPlacement windowed = *_windowed;
        _windowed.reset();
        SDL_SetWindowBordered(_window, SDL_TRUE);
        SDL_SetWindowResizable(_window, SDL_TRUE);
        SDL_SetWindowSize(_window, windowed.width, windowed.height);
        SDL_SetWindowPosition(_window, windowed.x.value_or(SDL_WINDOWPOS_CENTERED),
                              windowed.y.value_or(SDL_WINDOWPOS_CENTERED));
    }
}

bool Window::fullscreen() const {
    return _windowed.has_value();
}

WindowPlacement Window::placement() const {
    if (_windowed)
        return *_windowed;
    WindowPlacement here;
    int x = 0, y = 0;
    SDL_GetWindowSize(_window, &here.width, &here.height);
    SDL_GetWindowPosition(_window, &x, &y);
    here.x = x;
    here.y = y;
    return here;
}

float Window::pixelScale() const {
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(_window, &points, &unused);
    SDL_GL_GetDrawableSize(_window, &pixels, &unused);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return 60;
    return mode.refresh_rate;
}

int Window::drawableWidth() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return width;
}

int Window::drawableHeight() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return height;
}

void Window::ImGuiEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void Window::BeginImGuiFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndImGuiFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}
