#include <cstdio>
#include <string>

#include "app/DemoScene.h"
#include "app/Options.h"
#include "game/scene/ContentCheck.h"
#include "platform/core/Console.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

#ifdef THRONGS_HAS_WINDOW
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowLoop.h"
#endif

namespace {
constexpr float kHeadlessFrameTime = 1.0f / 30.0f;

int CheckContentFiles(const std::string& contentDir) {
    const std::vector<std::string> problems = CheckContent(contentDir);
    for (const std::string& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (problems.empty())
        std::puts("content ok");
    return problems.empty() ? 0 : 1;
}

void RegisterScenes(Engine& engine, const Options& options) {
    if (options.demo)
        engine.RegisterScene(0, [] { DemoScene::Build(); });
    else
        engine.RegisterScene(0, [] {});
}

int RunHeadless(const Options& options) {
    Engine engine;
    RegisterScenes(engine, options);
    engine.LoadSceneNow(0);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        engine.Frame(kHeadlessFrameTime);
        if (options.quitAfter && Time::time >= *options.quitAfter)
            break;
    }
    engine.SendApplicationQuit();
    return 0;
}

#ifdef THRONGS_HAS_WINDOW
int RunWindow(const Options& options) {
    WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    for (const auto& screenshot : options.screenshots)
        settings.screenshots.push_back({screenshot.seconds, screenshot.path});
    settings.quitAfter = options.quitAfter;
    settings.printFps = options.printFps;

    Prefs::Open(Prefs::DefaultPath(options.dataDir));
    int status = 0;
    {
        Engine engine;
        RegisterScenes(engine, options);
        engine.LoadSceneNow(0);
        status = WindowLoop(std::move(settings)).Run(engine);
    }
    Prefs::Close();
    return status;
}
#endif
} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "throngs: %s\n%s", error.c_str(), Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    Console::SetVerbose(options->verbose);
    if (options->checkContent)
        return CheckContentFiles(options->contentDir);
    if (options->seed)
        Random::InitState(*options->seed);
    if (options->headless) {
        if (!options->screenshots.empty()) {
            std::fprintf(stderr, "throngs: --screenshot needs the window; drop --headless\n%s", Usage());
            return 2;
        }
        return RunHeadless(*options);
    }
#ifdef THRONGS_HAS_WINDOW
    return RunWindow(*options);
#else
    std::fputs("throngs: this build has no window (THRONGS_APP_WINDOW is off); run with --headless\n",
               stderr);
    return 1;
#endif
}
