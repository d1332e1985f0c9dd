#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "game/devtools/MatchRecord.h"
#include "game/devtools/SampleSeries.h"
#include "platform/scene/Component.h"

class GameManager;

// Watches a run from outside the game across its scene loads: counts the finished matches,
// times their frames and prints one line of statistics per match. A match is finished
// once the scene after it is loaded and running. Lives on an object kept across loads; it
// only reads the game, except the match length of a shortened run.
class RunMonitor final : public Component {
public:
    struct Plan {
        int matches = 0; // stop after that many; 0: no limit
        std::optional<int> matchSeconds;
        bool printStats = false;
    };

    explicit RunMonitor(Plan plan) : _plan(plan) {}

    // First of the frame, so that it sees each frame whole.
    int ExecutionOrder() const override { return -3000; }
    // A pause is no frame of the match: its frames are neither counted nor timed.
    bool UpdatesWhilePaused() const override { return true; }

    int finishedMatches() const { return _finished; }
    bool done() const { return _plan.matches > 0 && _finished >= _plan.matches; }
    // The last match finished, as its statistics line tells it.
    const MatchRecord& lastMatch() const { return _record; }

private:
    using Clock = std::chrono::steady_clock;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void MeasureLastFrame();
    void OnSceneLoaded();
    void BeginMatch();
    void EndMatch(const GameManager& game);
    void FinishMatch();
    void CountContacts();
    static MatchRecord::Timing Summary(const SampleSeries& series);

    Plan _plan;
    std::optional<Clock::time_point> _frameStart;
    double _lastFrameMs = 0;
    int _seenLoads = -1;
    bool _lastFrameInMatch = false;
    bool _inMatch = false;
    bool _ended = false;
    bool _reloading = false; // the first frame of the next scene is still to be timed
    int _xpAtStart = 0;
    int _xpNow = 0;
    int _unlockedAtStart = 0;
    int _unlockedNow = 0;
    int _finished = 0;
    MatchRecord _record;
    std::map<int, std::string> _leaderMaps; // by team id, as the match began
    float _matchStart = 0;                  // game time
    SampleSeries _frame;
    SampleSeries _physics;
    SampleSeries _steering;
    SampleSeries _cutoffMain;
    SampleSeries _rest;
};
