#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "ProgramVersion.h"
#include "app/ContentLocation.h"
#include "app/DemoScene.h"
#include "app/Options.h"
#include "game/content/ContentCheck.h"
#include "game/devtools/Autopilot.h"
#include "game/devtools/MatchRecorder.h"
#include "game/devtools/MatchReplayer.h"
#include "game/devtools/RecordingError.h"
#include "game/devtools/RunMonitor.h"
#include "game/devtools/SaveToPng.h"
#include "game/editor/EditScript.h"
#include "game/editor/EditorFiles.h"
#include "game/editor/MapEditor.h"
#include "game/editor/PlayContent.h"
#include "game/maps/AssetLoader.h"
#include "game/progress/SaveLocations.h"
#include "game/scene/EditorScene.h"
#include "game/scene/GameSceneAssembly.h"
#include "game/scene/IconCaptureScene.h"
#include "platform/content/BundleCache.h"
#include "platform/content/BundleService.h"
#include "platform/content/ContentDigest.h"
#include "platform/content/ContentError.h"
#include "platform/core/ChildProcess.h"
#include "platform/core/Console.h"
#include "platform/core/OutputPath.h"
#include "platform/core/Time.h"
#include "platform/jobs/JobSystem.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowPlacement.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Watchdog.h"
#include "platform/ui/Screen.h"

#ifdef THRONGS_HAS_WINDOW
#include <SDL.h>

#include "platform/render/Screenshot.h"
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

// A recording or screenshot is never written over a pipe, a device or a link.
std::string OutputTargetProblem(const Options& options) {
    if (!options.recordPath.empty())
        if (std::string problem = OutputPathProblem(options.recordPath); !problem.empty())
            return "--record: " + problem;
    for (const auto& screenshot : options.screenshots)
        if (std::string problem = OutputPathProblem(screenshot.path); !problem.empty())
            return "--screenshot: " + problem;
    return "";
}

// What a game run records or replays, worked out before the engine starts.
struct Tape {
    std::optional<MatchRecorder::Settings> record;
    std::optional<MatchRecording> replay;
};

// The recording to replay, when it was made by this program with this content; nothing,
// with the reason printed, otherwise.
std::optional<MatchRecording> LoadReplay(const Options& options) {
    try {
        MatchRecording recording = MatchRecording::Load(options.replayPath);
        if (recording.programVersion != THRONGS_VERSION)
            throw RecordingError(options.replayPath + ": recorded by throngs " + recording.programVersion +
                                 "; this is throngs " + THRONGS_VERSION);
        if (recording.contentDigest != ContentDigest::Of(options.contentDir))
            throw RecordingError(options.replayPath + ": recorded with other content than " +
                                 options.contentDir + " holds");
        return recording;
    } catch (const std::runtime_error& problem) { // a RecordingError, or a ContentError
        std::fprintf(stderr, "throngs: %s\n", problem.what());
        return std::nullopt;
    }
}

// A game run in the window records each match, so that the player can keep it; --record
// asks for them in any run.
std::optional<Tape> PlanTape(const Options& options) {
    Tape tape;
    if (options.demo)
        return tape;
    if (!options.replayPath.empty()) {
        tape.replay = LoadReplay(options);
        return tape.replay ? std::optional(tape) : std::nullopt;
    }
    if (options.headless && options.recordPath.empty())
        return tape;
    try {
        const SaveLocations saved = SaveLocations::Of(Prefs::DefaultPath(options.dataDir));
        tape.record = MatchRecorder::Settings{THRONGS_VERSION,      ContentDigest::Of(options.contentDir),
                                              options.matchSeconds, options.map,
                                              options.recordPath,   options.headless ? "" : saved.recordings};
    } catch (const ContentError& problem) {
        std::fprintf(stderr, "throngs: %s\n", problem.what());
        return std::nullopt;
    }
    return tape;
}

// Registers and loads the first scene, on that map when one is named; 0, or (with the
// problem printed) 1 when the content cannot be read and 2 when the map asked for is not in
// the catalogue (1 when a recording asks for it: the file is at fault, not the command).
int StartScene(Engine& engine, const Options& options, const std::string& map) {
    try {
        if (options.demo)
            engine.RegisterScene(0, [] { DemoScene::Build(); });
        else
            RegisterGameScenes(engine, options.contentDir, map);
    } catch (const ContentError& problem) {
        std::fprintf(stderr, "throngs: %s\n", problem.what());
        return 1;
    } catch (const std::invalid_argument& problem) {
        if (!options.replayPath.empty()) {
            std::fprintf(stderr, "throngs: %s: %s\n", options.replayPath.c_str(), problem.what());
            return 1;
        }
        std::fprintf(stderr, "throngs: --map: %s\n", problem.what());
        return 2;
    }
    engine.LoadSceneNow(0);
    return 0;
}

// 0 when the autopilot's map is one the loaded catalogue lists, by its name or the name it
// shows (or none is asked for), with `map` set to its name; otherwise 2, with the problem
// printed.
int ResolveAutoplayMap(const Options& options, std::string& map) {
    map.clear();
    if (options.autoplayMap.empty())
        return 0;
    const AssetLoader* loader = AssetLoader::Find();
    if (loader && loader->MapParameter)
        for (const MapAsset& asset : loader->MapParameter->MapAssets)
            if (asset.AssetName == options.autoplayMap || asset.DisplayName == options.autoplayMap) {
                map = asset.AssetName;
                return 0;
            }
    std::fprintf(stderr, "throngs: --autoplay-map: no map \"%s\" in maps.json\n",
                 options.autoplayMap.c_str());
    return 2;
}

// How long a seeded headless run waits, at the frame after asking, for a bundle to arrive.
constexpr float kBundleAwaitSeconds = 2;

// Bundles are cached per user. Play never waits for them: the window and unseeded runs
// take each when it arrives (a recording keeps the frame, a replay takes it there); a
// seeded headless run takes each at the frame after asking, waiting a short while for it,
// so that the same seed plays the same match.
void ConfigureBundles(const Options& options) {
    BundleService::Settings settings;
    settings.cacheDirectory = BundleCache::DefaultDirectory();
    settings.baseDirectory = options.contentDir;
    if (options.headless && options.seed && options.replayPath.empty())
        settings.awaitSeconds = kBundleAwaitSeconds;
    BundleService::Configure(settings);
}

// The run's tools, on an object that outlives the scene loads.
struct Devtools {
    GameObject* object = nullptr;
    MatchRecorder* recorder = nullptr;
    MatchReplayer* replayer = nullptr;
    RunMonitor* monitor = nullptr;
};

// The recorder or the replayer sees the first load: they are made before it.
Devtools AttachTape(Tape tape, const Options& options) {
    Devtools tools;
    tools.object = GameObject::Create("Devtools");
    Object::DontDestroyOnLoad(tools.object);
    if (tape.record)
        tools.recorder = tools.object->AddComponent<MatchRecorder>(std::move(*tape.record));
    if (tape.replay)
        tools.replayer =
            tools.object->AddComponent<MatchReplayer>(std::move(*tape.replay), options.replayPath);
    return tools;
}

// The autopilot and the run's statistics. A replay always has the statistics' monitor: it
// also shortens the match as the recorded run did.
void AttachPlayers(Devtools& tools, const Options& options, const std::string& autoplayMap) {
    RunMonitor::Plan plan{options.matches, options.matchSeconds, options.statsJson};
    if (tools.replayer) {
        const MatchRecording* replay = &tools.replayer->recording();
        plan.matches = replay->complete ? 1 : 0;
        if (replay->matchSeconds > 0)
            plan.matchSeconds = replay->matchSeconds;
    } else if (options.demo ||
               !(options.autoplay || options.statsJson || options.matches > 0 || options.matchSeconds)) {
        return;
    }
    tools.monitor = tools.object->AddComponent<RunMonitor>(plan);
    if (options.autoplay) {
        auto* autopilot = tools.object->AddComponent<Autopilot>();
        autopilot->style = options.autoplayStyle;
        autopilot->mapToChoose = autoplayMap;
    }
}

// 0 when the run ended as asked; 1 when the frames ran out before the matches did.
int RunHeadless(Engine& engine, const Options& options, const Devtools& tools) {
    Watchdog watchdog(options.watchdogSeconds);
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        watchdog.FrameBegins(Time::frameCount + 1, tools.monitor ? tools.monitor->finishedMatches() + 1 : 1,
                             engine.sceneSeed().value_or(0));
        const std::optional<FrameTimes> times =
            tools.replayer ? tools.replayer->NextFrame() : FrameTimes{kStepSeconds, kStepSeconds};
        if (!times)
            break;
        engine.Frame(times->deltaTime, times->unscaledDeltaTime);
        if ((options.quitAfter && Time::runTime >= *options.quitAfter) ||
            (tools.monitor && tools.monitor->done()) || engine.quitRequested())
            break;
    }
    engine.SendApplicationQuit();
    const RunMonitor* monitor = tools.monitor;
    if (monitor && options.matches > 0 && !monitor->done()) {
        std::fprintf(stderr, "throngs: stopped after %d frames with %d of %d matches finished\n",
                     Time::frameCount, monitor->finishedMatches(), options.matches);
        return 1;
    }
    return 0;
}

#ifdef THRONGS_HAS_WINDOW
// The window closes as its close button would once `done` says so.
void CloseWindowWhen(Engine& engine, std::function<bool()> done) {
    engine.onInput = [done = std::move(done)] {
        if (done()) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
}

// The window the command line asks for, stepping at the game's rate.
WindowSettings WindowFor(const Options& options) {
    WindowSettings settings;
    settings.stepSeconds = kStepSeconds;
    settings.placement.width = options.windowWidth;
    settings.placement.height = options.windowHeight;
    for (const auto& screenshot : options.screenshots)
        settings.screenshots.push_back({screenshot.seconds, screenshot.path});
    settings.quitAfter = options.quitAfter;
    return settings;
}

int RunWindow(Engine& engine, const Options& options, const Devtools& tools,
              const WindowPlacement& placement) {
    // The window closes once the matches asked for are played.
    const RunMonitor* monitor = tools.monitor;
    CloseWindowWhen(engine, [monitor] { return monitor && monitor->done(); });
    WindowSettings settings = WindowFor(options);
    settings.placement = placement;
    settings.keepPlacement = !tools.replayer;
    settings.printFps = options.printFps;
    if (options.fixedStep)
        settings.fixedFrameTime = kStepSeconds;
    if (MatchReplayer* replayer = tools.replayer) {
        // The recorded screen, shrunk to fit the window asked for.
        const MatchRecording& recording = replayer->recording();
        WindowPlacement& window = settings.placement;
        const float fit = std::min({1.0f, static_cast<float>(options.windowWidth) / recording.screenWidth,
                                    static_cast<float>(options.windowHeight) / recording.screenHeight});
        window.width = std::max(64, static_cast<int>(std::lround(recording.screenWidth * fit)));
        window.height = std::max(64, static_cast<int>(std::lround(recording.screenHeight * fit)));
        settings.replay = [replayer] { return replayer->NextFrame(); };
    }
    return WindowLoop(std::move(settings)).Run(engine);
}
#endif

// A replay that left its recording is refused, whatever else the run did.
int ReplayStatus(const Devtools& tools, const Options& options, int status) {
    const MatchReplayer* replayer = tools.replayer;
    if (replayer && !replayer->problem().empty()) {
        std::fprintf(stderr, "throngs: %s\n", replayer->problem().c_str());
        return 1;
    }
    if (replayer && options.statsJson && (!tools.monitor || !tools.monitor->done()))
        std::fprintf(stderr, "throngs: %s: the replay stopped before its match ended: no statistics\n",
                     options.replayPath.c_str());
    return status;
}

// Renders the skins' icons in a window (only a window draws) and closes it once they are
// written: 0 when every one was, 1 otherwise (with the reason printed).
int CaptureSkinIcons(const Options& options) {
#ifdef THRONGS_HAS_WINDOW
    const std::string& folder = options.captureSkinIconsDir;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "throngs: --capture-skin-icons: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    int status = 1;
    {
        Engine engine;
        std::optional<bool> written;
        try {
            IconCaptureScene::Register(engine, options.contentDir, folder,
                                       [&written](bool ok) { written = ok; });
        } catch (const ContentError& problem) {
            std::fprintf(stderr, "throngs: %s\n", problem.what());
            return 1;
        }
        CloseWindowWhen(engine, [&written] { return written.has_value(); });
        constexpr int kWindowSide = SaveToPng::IconSize;
        Screen::SetResolution(kWindowSide, kWindowSide);
        engine.LoadSceneNow(0);
        WindowSettings settings;
        settings.stepSeconds = kStepSeconds;
        settings.fixedFrameTime = kStepSeconds; // one step a drawing, however slow the display
        settings.placement.width = settings.placement.height = kWindowSide;
        settings.sound = false;
        status = WindowLoop(std::move(settings)).Run(engine);
        if (status == 0 && !written)
            std::fputs("throngs: --capture-skin-icons: the window closed before the icons were written\n",
                       stderr);
        if (status == 0)
            status = written.value_or(false) ? 0 : 1;
    }
    JobSystem::Shutdown();
    return status;
#else
    (void)options;
    std::fputs("throngs: --capture-skin-icons draws in a window, and this build has none (THRONGS_APP_WINDOW "
               "is off)\n",
               stderr);
    return 1;
#endif
}

// The editor keeps its work beside the player's progress.
std::string EditorDirectory(const Options& options) {
    return SaveLocations::Of(Prefs::DefaultPath(options.dataDir)).editor;
}

#ifdef THRONGS_HAS_WINDOW
// A match on the map being edited: this program again, in a window of the editor's size, on
// the game's content with the map's bundle added, for one match.
bool PlayEditedMap(const Options& options, const std::string& playDir, const std::string& entry,
                   std::string& error) {
    const std::optional<std::string> content = PlayContent::Make(options.contentDir, playDir, entry, error);
    if (!content)
        return false;
    std::error_code code;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", code).string();
    if (code) {
        error = "cannot find this program: " + code.message();
        return false;
    }
    std::vector<std::string> arguments{self,
                                       "--content",
                                       *content,
                                       "--map",
                                       nlohmann::json::parse(entry).value("AssetName", ""),
                                       "--matches",
                                       "1",
                                       "--window",
                                       std::to_string(options.windowWidth) + "x" +
                                           std::to_string(options.windowHeight)};
    if (!options.dataDir.empty())
        arguments.insert(arguments.end(), {"--data-dir", options.dataDir});
    const int status = ChildProcess::Run(arguments, error);
    if (status != 0 && error.empty())
        error = "the match ended with status " + std::to_string(status);
    return status == 0;
}

int RunEditorWindow(const Options& options, EditorSession& session, std::optional<EditScript> script) {
    int status = 1;
    {
        Engine engine;
        Screen::SetResolution(options.windowWidth, options.windowHeight);
        MapEditor* editor = nullptr;
        engine.RegisterScene(0, [&] { editor = &EditorScene::Assemble(session, std::move(script)); });
        engine.LoadSceneNow(0);
        const std::string playDir = session.settings().playDir;
        editor->play = [&options, playDir](const std::string&, const std::string& entry, std::string& error) {
            return PlayEditedMap(options, playDir, entry, error);
        };
        CloseWindowWhen(engine, [editor] { return editor->done(); });
        WindowSettings settings = WindowFor(options);
        settings.sound = false;
        bool written = true;
        settings.devUi = [editor](DevUi& ui) { editor->DrawInterface(ui); };
        settings.afterDraw = [editor, &written](int width, int height) {
            for (const std::string& path : editor->TakeScreenshots())
                written &= Screenshot::Write(path, width, height);
        };
        status = WindowLoop(std::move(settings)).Run(engine);
        if (editor->failed() || !written)
            status = 1;
    }
    JobSystem::Shutdown();
    return status;
}
#endif

// The map editor: headless, it runs its script and ends (1 when a command was refused);
// in the window, the player edits, the script (if any) playing its part.
int RunEditor(const Options& options) {
    std::optional<EditorSession> session;
    std::optional<EditScript> script;
    try {
        session.emplace(EditorFiles::Open(options.editMap, options.contentDir, EditorDirectory(options)));
    } catch (const std::invalid_argument& problem) {
        std::fprintf(stderr, "throngs: --edit-map: %s\n", problem.what());
        return 1;
    }
    if (!options.editScript.empty()) {
        std::string error;
        script = EditScript::Load(options.editScript, error);
        if (!script) {
            std::fprintf(stderr, "throngs: --edit-script: %s\n", error.c_str());
            return 1;
        }
    }
    if (session->recovery)
        std::printf("%s: unsaved work of an earlier run is kept; recover or discard-recovery\n",
                    session->settings().recoveryPath.c_str());
    if (options.headless)
        return script->RunAll(*session) ? 0 : 1;
#ifdef THRONGS_HAS_WINDOW
    return RunEditorWindow(options, *session, std::move(script));
#else
    std::fputs("throngs: this build has no window (THRONGS_APP_WINDOW is off); run with --headless\n",
               stderr);
    return 1;
#endif
}

int Run(const Options& options, unsigned seed, Tape tape) {
    int status = 1;
    {
        Engine engine;
        engine.SetSeed(seed);
        // A replay steps the units as its match did.
        Physics::settings().solver = tape.replay ? tape.replay->solver : options.physics;
        Physics::settings().crowdStiffness =
            tape.replay ? tape.replay->crowdStiffness : options.crowdStiffness;
        // What the scene decides from the screen's shape as it is built sees the window's:
        // as --window asks, or as the last run left it.
        WindowPlacement placement{options.windowWidth, options.windowHeight, std::nullopt, std::nullopt};
#ifdef THRONGS_HAS_WINDOW
        if (!options.headless && !options.windowGiven && options.replayPath.empty())
            placement = WindowPlacement::Restore(placement);
#endif
        if (!options.headless)
            Screen::SetResolution(placement.width, placement.height);
        Devtools tools = AttachTape(std::move(tape), options);
        ConfigureBundles(options);
        if (const int problem =
                StartScene(engine, options, tools.replayer ? tools.replayer->recording().map : options.map))
            return problem;
        std::string autoplayMap;
        if (const int problem = ResolveAutoplayMap(options, autoplayMap))
            return problem;
        AttachPlayers(tools, options, autoplayMap);
        if (options.headless) {
            status = RunHeadless(engine, options, tools);
        } else {
#ifdef THRONGS_HAS_WINDOW
            status = RunWindow(engine, options, tools, placement);
#else
            std::fputs("throngs: this build has no window (THRONGS_APP_WINDOW is off); run with --headless\n",
                       stderr);
#endif
        }
        status = ReplayStatus(tools, options, status);
        if (tools.recorder && !tools.recorder->Finish())
            status = 1;
    }
    // Workers first: a job still running must not outlive what it touches.
    JobSystem::Shutdown();
    BundleService::Cancel();
    return status;
}
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "throngs: %s\n%s", error.c_str(), Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    Console::SetVerbose(options->verbose);
    if (options->contentDir.empty())
        options->contentDir = DefaultContentDir();
    if (options->checkContent)
        return CheckContentFiles(options->contentDir);
    if (!options->captureSkinIconsDir.empty())
        return CaptureSkinIcons(*options);
    if (const std::string problem = OutputTargetProblem(*options); !problem.empty()) {
        std::fprintf(stderr, "throngs: %s\n", problem.c_str());
        return 1;
    }
    if (!options->editMap.empty())
        return RunEditor(*options);
    std::optional<Tape> tape = PlanTape(*options);
    if (!tape)
        return 1;
    // A run without a seed draws one, so that its statistics tell how to replay it. A
    // replay runs on the recording's seed and profile, in memory: it stores nothing.
    const unsigned seed = options->seed.value_or(std::random_device{}());
    const bool keepsProgress = !tape->replay;
    if (keepsProgress)
        Prefs::Open(Prefs::DefaultPath(options->dataDir));
    const int status = Run(*options, seed, std::move(*tape));
    if (keepsProgress)
        Prefs::Close();
    return status;
}
