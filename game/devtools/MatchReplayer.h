#pragma once
#include <optional>
#include <string>

#include "game/devtools/MatchRecording.h"
#include "platform/content/BundleRequest.h"
#include "platform/core/FrameTimes.h"
#include "platform/core/UtcClock.h"
#include "platform/scene/SceneSingleton.h"

// Plays a recorded match again in place of the player: puts the run in the recording's
// conditions (seed, stored profile in memory only, screen size, language) when it wakes,
// gives the game the recorded wall clock's readings, feeds each frame's input where it was
// fed, between the frames through NextFrame and at the head of the updates itself, and
// compares the game's fingerprints with the recorded ones. A replay that goes another way
// stops, and says where. Lives on an object kept across loads, made before the first one.
class MatchReplayer final : public SceneSingleton<MatchReplayer> {
public:
    // label: the file's name, for the messages.
    MatchReplayer(MatchRecording recording, std::string label)
        : _recording(std::move(recording)), _label(std::move(label)),
          _bundlesTaken(_recording.bundleTakes.size(), false) {}

    // Where the recorder stood, where the autopilot's input went in.
    // It sees every frame, paused ones too: a replay pauses where the match did.
    bool UpdatesWhilePaused() const override { return true; }
    int ExecutionOrder() const override { return -2500; }

    // Feeds the next frame's input from before its updates and gives its times. After a
    // recording that ran to the reload after its match come the two frames the next scene
    // needs to count that match as finished. None once the replay is over or astray.
    std::optional<FrameTimes> NextFrame();
    const MatchRecording& recording() const { return _recording; }
    // Why the replay stopped before its end; empty while it keeps to the recording.
    const std::string& problem() const { return _problem; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void SceneLoading();
    UtcClock::TimePoint ReadClock();
    std::optional<bool> TakeBundle(const BundleRequest& request);
    void Astray(const std::string& what);

    // The next scene's frames the run monitor needs to close the match.
    static constexpr int kClosingFrames = 2;

    MatchRecording _recording;
    std::string _label;
    size_t _next = 0; // frames begun
    size_t _clockReads = 0;
    int _loads = 0;   // scene loads seen, the first scene's included
    int _closing = 0; // closing frames still to run
    std::string _problem;
    std::vector<bool> _bundlesTaken; // by the recording's takes
};
