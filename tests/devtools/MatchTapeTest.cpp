#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/MatchRecorder.h"
#include "game/devtools/MatchReplayer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/UtcClock.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "tests/core/TempFolder.h"

using ::testing::HasSubstr;

namespace {
namespace fs = std::filesystem;

// What the scene reads each frame, from its first update on.
struct Reading {
    float deltaTime;
    float stick;
    bool key;
    float draw;
    UtcClock::TimePoint clock;
    bool operator==(const Reading&) const = default;
};

constexpr int kFrames = 70;

// The scene: it reads the input and the random generator each frame, and reloads itself
// after kFrames frames, as a match ends.
struct Witness : Component {
    std::vector<Reading>* log = nullptr;
    void Update() override {
        log->push_back({Time::deltaTime, Input::GetAxis("Horizontal"), Input::GetKey(KeyCode::W),
                        Random::Value(), UtcClock::Now()});
        if (++_frames == kFrames)
            Engine::Current().LoadScene(0);
    }
    int _frames = 0;
};

// Plays the autopilot's part: turns the stick in the updates, ahead of the scene.
struct Finger : Component {
    int ExecutionOrder() const override { return -2000; }
    void Update() override {
        if (Time::frameCount % 7 == 0)
            InputFeed::Apply(InputEvent::Stick({static_cast<float>(Time::frameCount % 3) / 2, 0}));
    }
};

// A scene of one witness; its log outlives the engines.
class MatchTapeTest : public ::testing::Test {
protected:
    ~MatchTapeTest() override { Prefs::DeleteAll(); }

    void RegisterScene(Engine& engine, std::vector<Reading>& log) {
        engine.RegisterScene(0,
                             [&log] { GameObject::Create("Witness")->AddComponent<Witness>()->log = &log; });
    }

    GameObject* Tools() {
        GameObject* tools = GameObject::Create("Devtools");
        Object::DontDestroyOnLoad(tools);
        return tools;
    }

    // A match of kFrames frames of changing lengths, with a key the window feeds between
    // frames and a stick the finger feeds in the updates, ended by a load.
    void Record() {
        Engine engine;
        engine.SetSeed(9);
        Prefs::SetInt("XP", 3);
        RegisterScene(engine, recorded);
        GameObject* tools = Tools();
        MatchRecorder::Settings settings{"1.0+test", 42, {}, "", path, ""};
        auto* recorder = tools->AddComponent<MatchRecorder>(settings);
        tools->AddComponent<Finger>();
        engine.LoadSceneNow(0);
        for (int frame = 0; frame < kFrames + 2; ++frame) {
            InputFeed::Apply(InputEvent::NewFrame());
            if (frame == 10 || frame == 20)
                InputFeed::Apply(InputEvent::Key(static_cast<int>(KeyCode::W), frame == 10));
            engine.Frame(frame % 2 ? 0.02f : 0.05f);
        }
        recorded.resize(kFrames); // the next scene's own first frames are not the match's
        EXPECT_TRUE(recorder->Finish());
    }

    // Plays the file again in a fresh engine, with no finger, from an empty profile.
    std::string Replay(MatchRecording recording) {
        Prefs::DeleteAll();
        Engine engine;
        RegisterScene(engine, replayed);
        auto* replayer = Tools()->AddComponent<MatchReplayer>(std::move(recording), "match.thr");
        engine.LoadSceneNow(0);
        while (const std::optional<FrameTimes> times = replayer->NextFrame())
            engine.Frame(times->deltaTime, times->unscaledDeltaTime);
        replayed.resize(std::min(replayed.size(), static_cast<size_t>(kFrames)));
        return replayer->problem();
    }

    const TempFolder folder{"throngs-tape"};
    const std::string path = (folder / "match.thr").string();
    std::vector<Reading> recorded, replayed;
};

TEST_F(MatchTapeTest, AReplayReadsWhatTheRecordedSceneReadWhereItReadIt) {
    Record();
    const MatchRecording recording = MatchRecording::Load(path);
    EXPECT_EQ(recording.seed, 9u);
    EXPECT_TRUE(recording.complete);
    EXPECT_EQ(recording.frames.size(), static_cast<size_t>(kFrames));
    EXPECT_EQ(recording.profile, (std::vector<Prefs::Entry>{{"XP", 3}}));

    EXPECT_EQ(Replay(recording), "");
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(Prefs::GetInt("XP"), 3) << "the profile it started from";
}

TEST_F(MatchTapeTest, AReplayThatGoesAnotherWayStopsAndSaysWhere) {
    Record();
    MatchRecording changed = MatchRecording::Load(path);
    *changed.frames[30].fingerprint ^= 1;
    EXPECT_THAT(Replay(changed),
                HasSubstr("match.thr: the replay went another way than the recording: it left the recorded "
                          "match at frame 30"));
    EXPECT_EQ(replayed.size(), 31u) << "no frame after the one that went astray";

    MatchRecording longer = MatchRecording::Load(path);
    longer.frames.push_back(longer.frames.back());
    replayed.clear();
    EXPECT_THAT(Replay(longer), HasSubstr("its match ended at frame 69, the recording's at frame 70"));
}
} // namespace
