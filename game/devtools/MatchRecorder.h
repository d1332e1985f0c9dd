#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/devtools/MatchRecording.h"
#include "platform/core/UtcClock.h"
#include "platform/scene/SceneSingleton.h"

// Records each match of the run as the game reads it, from the scene load that sets it up
// to the next (see MatchRecording): each match that ends goes to the file --record names,
// which keeps the last one (or the first, cut short by the end of the run),
// and a match the player keeps from the game-over screen goes under the data folder. It
// hears every input through the input feed and tells apart what was fed between the frames
// from what was fed in the updates by where its own update and late update fall; the game
// reads the wall clock through it. The text and keys typed into a field are kept until the
// edit turns out to be the testers' access code: then they go, and the menu's opening stays
// in their place. Lives on
// an object kept across loads, made before the first one; it only watches the game.
class MatchRecorder final : public SceneSingleton<MatchRecorder> {
public:
    struct Settings {
        std::string programVersion;
        uint64_t contentDigest = 0;
        std::optional<int> matchSeconds;
        std::string map;        // the map every match is played on; empty: the stored choice
        std::string recordPath; // empty: the matches go nowhere of their own
        std::string keepFolder; // empty: the player keeps no match
    };

    explicit MatchRecorder(Settings settings) : _settings(std::move(settings)) {}

    // After the run monitor, before the autopilot: the updates' input comes after this.
    // It sees every frame, paused ones too: a replay pauses where the match did.
    bool UpdatesWhilePaused() const override { return true; }
    int ExecutionOrder() const override { return -2500; }

    // The game-over screen's offer: the match being played is written under the keep folder
    // when it ends (at the next load, or at the end of the run). Its file, named after the
    // folder: "recordings/2026-12-24_1512_seed7_place1.thr"; empty when this run keeps none.
    std::string Keep(int place);
    // The run ends: the match being played is written where it should go. False when a
    // recording could not be written (said on the console) in the whole run.
    bool Finish();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void Hear(const InputEvent& event);
    void ForgetTyped();
    UtcClock::TimePoint ReadClock();
    void SceneLoading();
    void Write(bool complete);

    Settings _settings;
    MatchRecording _recording;
    std::vector<InputEvent> _pending; // fed since the last frame's updates
    // Where the field's edit in progress has its text and keys: a frame (the one to come for
    // the pending events), which of its lists, the index there.
    struct Place {
        size_t frame;
        bool inUpdates;
        size_t index;
    };
    std::vector<Place> _typed;
    bool _editing = false; // a field had the keyboard at the last event
    bool _inUpdates = false;
    bool _started = false;  // a match is being recorded
    bool _recorded = false; // a match ended and went to the record path
    std::string _keptName;  // the file of the match being recorded, once kept
    bool _failed = false;
};
