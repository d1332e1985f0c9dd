/*
 * Gathers what a match takes in from outside (input, clock readings, bundle takes, frame times)
 * into one recording, and saves it when the next scene load or the end of the run closes the
 * match. Awake installs the hooks that feed it; Update opens a frame and LateUpdate ends its
 * update phase, which decides where Hear files an event. Keep only settles a file name: the saving
 * is done in Write, called from SceneLoading and Finish.
 */
#include "game/devtools/MatchRecorder.h"

#include <ctime>
#include <filesystem>

#include "game/devtools/MatchFingerprint.h"
#include "game/progress/RankManager.h"
#include "game/skins/SkinUnlocker.h"
#include "platform/content/BundleService.h"
#include "platform/core/Console.h"
#include "platform/core/Time.h"
#include "platform/core/UtcClock.h"
#include "platform/input/InputFeed.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {
namespace fs = std::filesystem;

// "2026-12-24_1512", local time.
std::string Minute() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H%M", &local);
    return text;
}

// A name no file in the folder has yet.
std::string FreeName(const fs::path& folder, const std::string& stem) {
    // The numbering starts at 2: when the plain stem is taken, the next tries end in -2, then -3.
    std::string name = stem + MatchRecording::Extension;
    for (int copy = 2; fs::exists(folder / name); ++copy)
        name = stem + "-" + std::to_string(copy) + MatchRecording::Extension;
    return name;
}
} // namespace

void MatchRecorder::Awake() {
    InputFeed::SetListener([this](const InputEvent& event) { Hear(event); });
    UtcClock::SetSource([this] { return ReadClock(); });
    BundleService::SetPace(
        {nullptr, [this](const BundleRequest& request, bool arrived) {
             // A take belongs to the frame opened last: with 5 frames recorded, index 4. Before
             // the first frame it counts as 0, since subtracting from an unsigned zero would wrap.
             const size_t frames = _recording.frames.size();
             _recording.bundleTakes.push_back(
                 {static_cast<uint32_t>(frames > 0 ? frames - 1 : 0), request.address(), arrived});
         }});
    Engine::Current().onSceneLoad = [this] { SceneLoading(); };
}

void MatchRecorder::OnDestroy() {
    // The hooks hold a pointer to this object, so they must be gone before it is.
    InputFeed::SetListener(nullptr);
    BundleService::SetPace({});
    UtcClock::SetSource(nullptr);
    Engine::Current().onSceneLoad = nullptr;
}

// Readings are stored in the order the game asks for them, as nanoseconds since the clock's epoch,
// and the same reading is handed on.
UtcClock::TimePoint MatchRecorder::ReadClock() {
    const UtcClock::TimePoint now = std::chrono::system_clock::now();
    _recording.clockReadings.push_back(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
    return now;
}

void MatchRecorder::Hear(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Comes before the check for a new edit, which may empty the list of places that the erasing
    // needs. The opening event itself is added further down.
    if (event.kind == Kind::TestersMenu)
        ForgetTyped();
    const bool editing = EventSystem::wantsTextInput();
    if (editing && !_editing)
        _typed.clear(); // a new edit: the ones before are kept
    _editing = editing;
    // A load during the updates leaves the new recording without a frame, so the flag alone is not
    // enough to reach for the last one; such events wait in the pending list.
    const bool inUpdates = _inUpdates && !_recording.frames.empty();
    std::vector<InputEvent>& events = inUpdates ? _recording.frames.back().inUpdates : _pending;
    // Noted before the event is added, so the list's size is the index it will get. With 10 frames
    // recorded, an event in the updates is placed in frame 9, a pending one in frame 10, still to
    // come.
    if (event.kind == Kind::Text || event.kind == Kind::FieldKey)
        _typed.push_back({_recording.frames.size() - (inUpdates ? 1 : 0), inUpdates, events.size()});
    events.push_back(event);
}

// The access code is never kept: what the edit that spelt it typed goes, the last first so
// that the places before stay right.
void MatchRecorder::ForgetTyped() {
    for (auto place = _typed.rbegin(); place != _typed.rend(); ++place) {
        std::vector<InputEvent>* events = &_pending;
        // A pending event's frame number equals the frame count until Update opens that frame. The
        // whole list moves there at once, so the index still holds in beforeUpdates.
        if (place->frame < _recording.frames.size()) {
            MatchRecording::Frame& frame = _recording.frames[place->frame];
            events = place->inUpdates ? &frame.inUpdates : &frame.beforeUpdates;
        }
        events->erase(events->begin() + static_cast<std::ptrdiff_t>(place->index));
    }
    _typed.clear();
}

void MatchRecorder::Update() {
    if (!_started)
        return;
    _inUpdates = true;
    MatchRecording::Frame& frame = _recording.frames.emplace_back();
    frame.deltaTime = Time::deltaTime;
    frame.unscaledDeltaTime = Time::unscaledDeltaTime;
    frame.beforeUpdates = std::move(_pending);
    // A moved-from vector is valid but not promised to be empty.
    _pending.clear();
    // The new frame is already counted, so one less is its index: the first frame gets a
    // fingerprint, then one in every FingerprintFrames.
    if ((_recording.frames.size() - 1) % MatchRecording::FingerprintFrames == 0)
        frame.fingerprint = MatchFingerprint::Now();
}

void MatchRecorder::LateUpdate() {
    _inUpdates = false;
}

// The scene of the match recorded so far is gone: that match is over, the next begins from
// the conditions the new scene starts in.
void MatchRecorder::SceneLoading() {
    // Must come before the recording is replaced below; at the first load there is nothing to
    // write. Pending input is left alone and goes into the new match's first frame.
    if (_started)
        Write(true);
    _recording = MatchRecording{};
    _recording.programVersion = _settings.programVersion;
    _recording.contentDigest = _settings.contentDigest;
    _recording.seed = Engine::Current().sceneSeed().value_or(0);
    _recording.matchSeconds = _settings.matchSeconds.value_or(0);
    _recording.map = _settings.map;
    _recording.screenWidth = Screen::width;
    _recording.screenHeight = Screen::height;
    _recording.language = LocalizationManager::CurrentLanguage();
    _recording.solver = Physics::settings().solver;
    _recording.crowdStiffness = Physics::settings().crowdStiffness;
    if (const RankManager* ranks = RankManager::Find())
        _recording.rankMemory = ranks->memory();
    if (const SkinUnlocker* unlocker = SkinUnlocker::Find())
        _recording.skinsToAnnounce = unlocker->memory();
    _recording.profile = Prefs::Entries();
    _typed.clear(); // a load ends every edit
    // Cleared only after Write has used it, so the next match is kept only if Keep is called
    // again.
    _keptName.clear();
    _started = true;
}

std::string MatchRecorder::Keep(int place) {
    if (_settings.keepFolder.empty() || !_started)
        return "";
    // Asked again during the same match, Keep returns the name already chosen, whatever place it
    // is given.
    if (_keptName.empty())
        _keptName = FreeName(_settings.keepFolder, Minute() + "_seed" + std::to_string(_recording.seed) +
                                                       "_place" + std::to_string(place));
    return (fs::path(_settings.keepFolder).filename() / _keptName).generic_string();
}

bool MatchRecorder::Finish() {
    if (_started)
        Write(false);
    // Stops Update from adding frames and a second call from writing the match again.
    _started = false;
    return !_failed;
}

void MatchRecorder::Write(bool complete) {
    _recording.complete = complete;
    std::vector<std::string> paths;
    // A match cut short by the end of the run does not replace one that ended.
    if (!_settings.recordPath.empty() && (complete || !_recorded)) {
        paths.push_back(_settings.recordPath);
        _recorded = complete;
    }
    if (!_keptName.empty()) {
        std::error_code error;
        // With an error code passed in, a failure here does not throw; the result of the save
        // below decides what is reported.
        fs::create_directories(_settings.keepFolder, error);
        paths.push_back((fs::path(_settings.keepFolder) / _keptName).string());
    }
    // One match may go to both places, one or neither; a failed save does not stop the other, but
    // marks the whole run as failed.
    for (const std::string& path : paths) {
        std::error_code error;
        std::string problem;
        if (_recording.Save(path, problem)) {
            Console::Log("match recorded in " + path + ": " + std::to_string(_recording.frames.size()) +
                         " frames, " + std::to_string(fs::file_size(path, error)) + " bytes");
        } else {
            Console::Error("the match was not recorded: " + problem);
            _failed = true;
        }
    }
}
