#include "platform/render/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/input/InputFeed.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/AdvertPainter.h"
#include "platform/render/CanvasPainter.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/FpsOverlay.h"
#include "platform/render/FramebufferRenderer.h"
#include "platform/render/ImGuiDevUi.h"
#include "platform/render/ImGuiTextMeasurer.h"
#include "platform/render/InputTranslator.h"
#include "platform/render/OverlayPainter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlAudioDevice.h"
#include "platform/render/SdlVibrator.h"
#include "platform/render/StepInterpolator.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Display.h"
#include "platform/ui/Screen.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kLongestFrame = 0.1; // a stall (a drag of the window) is not a leap in game time

// Everything that lives as long as the window: built once GL exists.
struct Renderer {
    Renderer(Window& window, const Engine& engine, float devUiFontScale)
        : window(window), overlay(fonts), canvases(fonts), adverts(fonts), measurer(fonts), offscreen(engine),
          devUi(devUiFontScale) {
        list.leaveOutUnseen = true;
    }

    Window& window;
    FontAtlas fonts;
    SceneRenderer scene;
    DrawList list;
    OverlayPainter overlay;
    CanvasPainter canvases;
    AdvertPainter adverts;
    ImGuiTextMeasurer measurer;
    FramebufferRenderer offscreen;
    FpsOverlay fps;
    ImGuiDevUi devUi;

    void Draw(const Engine& engine, const std::function<void(DevUi&)>& panels) {
        const int width = window.drawableWidth(), height = window.drawableHeight();
        list.Collect(engine);
        list.SortTransparent();
        scene.Draw(list, width, height);
        window.BeginImGuiFrame();
        // The screen the game lays out on is the window's, but a replay's is the recorded
        // one: fit it into the window.
        const float fit = std::min(static_cast<float>(width) / static_cast<float>(Screen::width),
                                   static_cast<float>(height) / static_cast<float>(Screen::height));
        const PixelSpace space{fit / window.pixelScale(), static_cast<float>(Screen::height)};
        overlay.PaintTexts(list, space);
        canvases.Paint(space);
        overlay.PaintSticks(list, space);
        adverts.Paint(space);
        if (panels)
            panels(devUi);
        fps.Paint(scene.drawCalls(), static_cast<int>(list.InstanceCount()));
        window.EndImGuiFrame();
    }
};

// Frames drawn and the real time they took, for --print-fps; busy time leaves out the wait
// for the display, so it tells the headroom under its rate. The first frame builds shaders
// and the font atlas, so it is left out. CPU time counts every thread of the process (a
// software rasteriser's too): other work on the machine sways it less than the frame rate.
struct FrameCounter {
    int drawn = 0;
    int frames = 0;
    double seconds = 0;
    double busySeconds = 0;
    std::clock_t cpuStart = 0;

    void Add(double frameSeconds, double frameBusySeconds) {
        if (++drawn == 1) {
            cpuStart = std::clock();
        } else {
            ++frames;
            seconds += frameSeconds;
            busySeconds += frameBusySeconds;
        }
    }
    void Print(size_t instances) const {
        const double fps = seconds > 0 ? frames / seconds : 0;
        const auto perFrame = [this](double total) { return frames > 0 ? 1000 * total / frames : 0.0; };
        const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        std::printf("fps %.1f over %d frames (%.2f s, %.2f ms per frame, %.2f ms busy, %.2f CPU ms, %zu "
                    "instances)\n",
                    fps, frames, seconds, perFrame(seconds), perFrame(busySeconds), perFrame(cpuSeconds),
                    instances);
    }
};
// F11 and Alt+Enter switch full screen, as the settings panel's switch does.
void TakeWindowKey(const SDL_Event& event, FpsOverlay& fps) {
    if (event.type != SDL_KEYDOWN || event.key.repeat)
        return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11 ||
        ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT))) {
        Display::Settings display = Display::Current();
        display.fullscreen = !display.fullscreen;
        Display::Set(display);
    } else if (key == SDLK_F3) {
        fps.visible = !fps.visible;
    }
}

// The player's events go to the input feed, once the presses and releases a step has seen
// are forgotten; true when the window is to close.
bool TakePlayerInput(Window& window, InputTranslator& translator, FpsOverlay& fps, bool& inputSeen) {
    bool quit = false;
    if (inputSeen)
        InputFeed::Apply(InputEvent::NewFrame());
    inputSeen = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        window.ImGuiEvent(event);
        translator.Handle(event);
        TakeWindowKey(event, fps);
        if (event.type == SDL_QUIT)
            quit = true;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            InputFeed::Apply(InputEvent::Focus(true));
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            InputFeed::Apply(InputEvent::Focus(false));
    }
    translator.UpdateTextInput();
    if (quit)
        return true;
    InputFeed::Apply(InputEvent::ScreenSize(window.drawableWidth(), window.drawableHeight()));
    return false;
}

// During a replay the recording plays the game: the window's events only close it (its
// close button, Escape), show the frame rate (F3) or switch full screen. True when the
// window is to close.
bool TakeWindowEvents(Window& window, FpsOverlay& fps) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        window.ImGuiEvent(event);
        if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
            return true;
        TakeWindowKey(event, fps);
    }
    return false;
}

// What the player set for the display, put to work on the window and the renderer.
void ApplyDisplay(Window& window, SceneRenderer& scene) {
    const Display::Settings& display = Display::Current();
    window.SetFullscreen(display.fullscreen);
    window.SetVsync(display.vsync);
    scene.smoothEdges = display.smoothEdges;
    scene.shadows = display.shadows;
}
} // namespace

int WindowLoop::Run(Engine& engine) {
    std::optional<Window> window;
    std::optional<Renderer> renderer;
    try {
        window.emplace("Throngs", _settings.placement);
        renderer.emplace(*window, engine, _settings.devUiFontScale);
    } catch (const std::exception& failure) {
        Console::Error(std::string("no window: ") + failure.what());
        return 1;
    }
    renderer->fonts.RebuildIfNeeded();
    TextMeasurer::Set(&renderer->measurer);
    OffscreenRenderer::Set(&renderer->offscreen);
    InputTranslator translator(*window);
    const SdlVibrator vibrator(translator);
    std::optional<SdlAudioDevice> audio;
    if (_settings.sound)
        audio.emplace();

    std::vector<WindowSettings::Capture> captures = _settings.screenshots;
    std::stable_sort(captures.begin(), captures.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    size_t nextCapture = 0;
    bool capturesWritten = true;
    // Steps draw nothing, as headless ones: the loop draws between them.
    engine.onDraw = nullptr;
    StepInterpolator poses;
    const auto draw = [&](float fraction) {
        poses.Apply(fraction);
        renderer->Draw(engine, _settings.devUi);
        poses.Restore();
        if (_settings.afterDraw)
            _settings.afterDraw(window->drawableWidth(), window->drawableHeight());
        for (; nextCapture < captures.size() && Time::runTime >= captures[nextCapture].seconds; ++nextCapture)
            capturesWritten &= Screenshot::Write(captures[nextCapture].path, window->drawableWidth(),
                                                 window->drawableHeight());
    };

    FrameCounter counter;
    int displayRevision = Display::revision();
    ApplyDisplay(*window, renderer->scene);
    bool quit = false;
    bool inputSeen = true; // by a step, since the last clearing of the input's edges
    double unstepped = 0;  // real seconds not simulated yet
    auto last = Clock::now();
    while (!quit) {
        const auto frameStart = Clock::now();
        if (_settings.replay ? TakeWindowEvents(*window, renderer->fps)
                             : TakePlayerInput(*window, translator, renderer->fps, inputSeen))
            break;
        renderer->fonts.RebuildIfNeeded();
        if (displayRevision != Display::revision()) {
            displayRevision = Display::revision();
            ApplyDisplay(*window, renderer->scene);
        }

        const double realSeconds = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        Time::drawDeltaTime = static_cast<float>(realSeconds);
        // A fixed frame time is one step a drawing whatever real time passed (screenshot tests
        // replay headless runs at any speed); otherwise the steps catch up with real time. A
        // replay's steps take their times and input from it, at the pace they record.
        const float step = _settings.fixedFrameTime.value_or(_settings.stepSeconds);
        unstepped = _settings.fixedFrameTime ? step : unstepped + std::min(realSeconds, kLongestFrame);
        int steps = 0;
        for (; unstepped >= step && !quit; ++steps) {
            if (inputSeen && !_settings.replay)
                InputFeed::Apply(InputEvent::NewFrame()); // the events went to the step before
            const std::optional<FrameTimes> times =
                _settings.replay ? _settings.replay() : FrameTimes{step, step};
            if (!times) {
                quit = true;
                break;
            }
            engine.Frame(times->deltaTime, times->unscaledDeltaTime);
            poses.Record(engine);
            inputSeen = true;
            unstepped -= times->unscaledDeltaTime;
            quit = (_settings.quitAfter && Time::runTime >= *_settings.quitAfter) || engine.quitRequested();
        }
        draw(_settings.fixedFrameTime ? 1.0f : static_cast<float>(unstepped / step));
        window->Present();
        const double busySeconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
        if (!window->vsync())
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration<double>(1.0 / window->refreshRate()));
        renderer->fps.Tick(static_cast<float>(realSeconds), steps);
        Time::stepsPerSecond = renderer->fps.StepRate();
        counter.Add(realSeconds, busySeconds);
    }
    engine.onDraw = nullptr;
    engine.SendApplicationQuit();
    if (_settings.keepPlacement)
        WindowPlacement::Store(window->placement());
    Prefs::Save();
    TextMeasurer::Set(nullptr);
    OffscreenRenderer::Set(nullptr);
    if (_settings.printFps)
        counter.Print(renderer->list.InstanceCount());
    for (; nextCapture < captures.size(); ++nextCapture)
        Console::Warning("no screenshot " + captures[nextCapture].path + ": the run ended before " +
                         std::to_string(captures[nextCapture].seconds) + " s");
    return capturesWritten ? 0 : 1;
}
