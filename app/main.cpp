#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "game/content/ContentCheck.h"
#include "game/devtools/Autopilot.h"
#include "game/devtools/RunMonitor.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/content/BundleCache.h"
#include "platform/content/BundleService.h"
#include "platform/content/ContentError.h"
#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/jobs/JobSystem.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"

#ifdef THRONGS_HAS_WINDOW
#include <SDL.h>

#include "platform/render/WindowLoop.h"
#endif

namespace {
// The simulation's step in both loops, the game's rate of 30 a second: a window match plays
// as a headless one.
constexpr float kStepSeconds = 1.0f / 30.0f;

int CheckContentFiles(const std::string& contentDir) {
    const std::vector<std::string> problems = CheckContent(contentDir);
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (problems.empty())
        std::puts("content ok");
    return problems.empty() ? 0 : 1;
}

// Registers and loads the first scene; 0, or (with the problem printed) 1 when the content
// cannot be read and 2 when the map asked for is not in the catalogue.
int StartScene(Engine& engine, const Options& options) {
    try {
        if (options.demo)
            engine.RegisterScene(0, [] { DemoScene::Build(); });
        else
            RegisterGameScenes(engine, options.contentDir, options.map);
    } catch (const ContentError& problem) {
        std::fprintf(stderr, "throngs: %s\n", problem.what());
        return 1;
    } catch (const std::invalid_argument& problem) {
        std::fprintf(stderr, "throngs: --map: %s\n", problem.what());
        return 2;
    }
    engine.LoadSceneNow(0);
    return 0;
}

// Bundles are cached per user; a seeded run takes each at a fixed frame so that it replays.
void ConfigureBundles(const Options& options) {
    BundleService::Settings settings;
    settings.cacheDirectory = BundleCache::DefaultDirectory();
    settings.baseDirectory = options.contentDir;
    settings.awaitEachRequest = options.seed.has_value();
    BundleService::Configure(settings);
}

// The autopilot and the run's statistics, on an object that outlives the scene loads;
// null when the run asks for neither.
RunMonitor* AttachDevtools(const Options& options) {
    if (options.demo ||
        !(options.autoplay || options.statsJson || options.matches > 0 || options.matchSeconds))
        return nullptr;
    GameObject* tools = GameObject::Create("Devtools");
    Object::DontDestroyOnLoad(tools);
    auto* monitor = tools->AddComponent<RunMonitor>(
        RunMonitor::Plan{options.matches, options.matchSeconds, options.statsJson});
    if (options.autoplay)
        tools->AddComponent<Autopilot>()->style = options.autoplayStyle;
    return monitor;
}

// 0 when the run ended as asked; 1 when the frames ran out before the matches did.
int RunHeadless(Engine& engine, const Options& options, const RunMonitor* monitor) {
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        engine.Frame(kStepSeconds);
        if ((options.quitAfter && Time::runTime >= *options.quitAfter) || (monitor && monitor->done()))
            break;
    }
    engine.SendApplicationQuit();
    if (monitor && options.matches > 0 && !monitor->done()) {
        std::fprintf(stderr, "throngs: stopped after %d frames with %d of %d matches finished\n",
                     Time::frameCount, monitor->finishedMatches(), options.matches);
        return 1;
    }
    return 0;
}

#ifdef THRONGS_HAS_WINDOW
int RunWindow(Engine& engine, const Options& options, const RunMonitor* monitor) {
    // The window closes as its close button would once the matches asked for are played.
    engine.onInput = [monitor] {
        if (monitor && monitor->done()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    WindowSettings settings;
    settings.stepSeconds = kStepSeconds;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    for (const auto& screenshot : options.screenshots)
        settings.screenshots.push_back({screenshot.seconds, screenshot.path});
    settings.quitAfter = options.quitAfter;
    settings.printFps = options.printFps;
    if (options.fixedStep)
        settings.fixedFrameTime = kStepSeconds;
    return WindowLoop(std::move(settings)).Run(engine);
}
#endif

int Run(const Options& options, unsigned seed) {
    int status = 1;
    {
        Engine engine;
        engine.SetSeed(seed);
        // What the scene decides from the screen's shape as it is built sees the window's.
        if (!options.headless)
            Screen::SetResolution(options.windowWidth, options.windowHeight);
        ConfigureBundles(options);
        if (const int problem = StartScene(engine, options))
            return problem;
        const RunMonitor* monitor = AttachDevtools(options);
        if (options.headless) {
            status = RunHeadless(engine, options, monitor);
        } else {
#ifdef THRONGS_HAS_WINDOW
            status = RunWindow(engine, options, monitor);
#else
            std::fputs("throngs: this build has no window (THRONGS_APP_WINDOW is off); run with --headless\n",
                       stderr);
#endif
        }
    }
    // Workers first: a job still running must not outlive what it touches.
    JobSystem::Shutdown();
    BundleService::Shutdown();
    return status;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "throngs: %s\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    Console::SetVerbose(options->verbose);
    if (options->checkContent)
        return CheckContentFiles(options->contentDir);
    // A run without a seed draws one, so that its statistics tell how to replay it.
    const unsigned seed = options->seed.value_or(std::random_device{}());
    Prefs::Open(Prefs::DefaultPath(options->dataDir));
    const int status = Run(*options, seed);
    Prefs::Close();
    return status;
}
