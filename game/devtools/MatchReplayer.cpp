#include "game/devtools/MatchReplayer.h"

#include <algorithm>
#include <variant>

#include "game/devtools/MatchFingerprint.h"
#include "game/progress/RankManager.h"
#include "game/skins/SkinUnlocker.h"
#include "platform/content/BundleService.h"
#include "platform/core/UtcClock.h"
#include "platform/input/InputFeed.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"

namespace {
void Restore(const Prefs::Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        Prefs::SetInt(entry.key, *number);
    else if (const float* real = std::get_if<float>(&entry.value))
        Prefs::SetFloat(entry.key, *real);
    else
        Prefs::SetString(entry.key, std::get<std::string>(entry.value));
}
} // namespace

void MatchReplayer::Awake() {
    Engine& engine = Engine::Current();
    engine.SetSeed(_recording.seed);
    engine.onSceneLoad = [this] { SceneLoading(); };
    UtcClock::SetSource([this] { return ReadClock(); });
    BundleService::SetPace({[this](const BundleRequest& request) { return TakeBundle(request); }, nullptr});
    for (const Prefs::Entry& entry : _recording.profile)
        Restore(entry);
    // The language the match was played in, whatever this machine's is: the game starts in
    // the stored one.
    if (!_recording.language.empty())
        Prefs::SetString(LocalizationManager::kLanguageKey, _recording.language);
    Screen::SetResolution(_recording.screenWidth, _recording.screenHeight);
}

void MatchReplayer::OnDestroy() {
    Engine::Current().onSceneLoad = nullptr;
    UtcClock::SetSource(nullptr);
    BundleService::SetPace({});
}

// A bundle is taken at the frame the recording took it, as it was then: arrived or not.
std::optional<bool> MatchReplayer::TakeBundle(const BundleRequest& request) {
    const size_t frame = _next > 0 ? _next - 1 : 0;
    for (size_t i = 0; i < _recording.bundleTakes.size(); ++i) {
        const MatchRecording::BundleTake& take = _recording.bundleTakes[i];
        if (_bundlesTaken[i] || take.address != request.address())
            continue;
        if (take.frame > frame)
            return std::nullopt;
        _bundlesTaken[i] = true;
        return take.arrived;
    }
    return std::nullopt;
}

// The recorded readings, in order; past them (the run's end), the last one again.
UtcClock::TimePoint MatchReplayer::ReadClock() {
    const std::vector<int64_t>& readings = _recording.clockReadings;
    if (readings.empty())
        return std::chrono::system_clock::now();
    // Three readings are given out as indices 0, 1, 2, 2 and so on.
    const int64_t reading = readings[std::min(_clockReads++, readings.size() - 1)];
    return UtcClock::TimePoint(
        std::chrono::duration_cast<UtcClock::TimePoint::duration>(std::chrono::nanoseconds(reading)));
}

std::optional<FrameTimes> MatchReplayer::NextFrame() {
    if (!_problem.empty())
        return std::nullopt;
    const size_t count = _recording.frames.size();
    if (_next < count) {
        const MatchRecording::Frame& frame = _recording.frames[_next++];
        for (const InputEvent& event : frame.beforeUpdates)
            InputFeed::Apply(event);
        return FrameTimes{frame.deltaTime, frame.unscaledDeltaTime};
    }
    // A complete recording ends with the second load, so fewer than two by now means that the
    // match is still going.
    if (_recording.complete && _loads < 2) {
        Astray("its match had not ended when the recording's did, at frame " + std::to_string(count));
        return std::nullopt;
    }
    // `count` is tested because the closing frames borrow the last recorded frame's times.
    if (_closing <= 0 || count == 0)
        return std::nullopt;
    --_closing;
    // Takes `_next` past the frame count, which makes Update skip the closing frames.
    ++_next;
    return FrameTimes{_recording.frames.back().deltaTime, _recording.frames.back().unscaledDeltaTime};
}

void MatchReplayer::Update() {
    if (_next == 0 || _next > _recording.frames.size() || !_problem.empty())
        return;
    const size_t index = _next - 1;
    // The scene is built: the kept rank manager and unlock listener take up what the recorded
    // ones carried in.
    if (index == 0) {
        if (RankManager* ranks = RankManager::Find())
            ranks->SetMemory(_recording.rankMemory);
        if (SkinUnlocker* unlocker = SkinUnlocker::Find())
            unlocker->SetMemory(_recording.skinsToAnnounce);
    }
    const MatchRecording::Frame& frame = _recording.frames[index];
    // Compared before this frame's inUpdates events are applied.
    if (frame.fingerprint && *frame.fingerprint != MatchFingerprint::Now()) {
        Astray("it left the recorded match at frame " + std::to_string(index));
        return;
    }
    for (const InputEvent& event : frame.inUpdates)
        InputFeed::Apply(event);
}

// The first load builds the recorded match's scene; the second ends it, on the recording's
// last frame when the replay keeps to it.
void MatchReplayer::SceneLoading() {
    if (++_loads != 2)
        return;
    // With 100 recorded frames, a replay that keeps to them arrives here with `_next` at 100,
    // having begun frame 99.
    if (!_recording.complete || _next != _recording.frames.size())
        Astray("its match ended at frame " + std::to_string(_next - 1) + ", the recording's " +
               (_recording.complete ? "at frame " + std::to_string(_recording.frames.size() - 1) : "later"));
    _closing = kClosingFrames;
}

void MatchReplayer::Astray(const std::string& what) {
    // Only the first departure is kept, as later ones may just follow from it.
    if (_problem.empty())
        _problem = _label + ": the replay went another way than the recording: " + what;
}
