#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/Autopilot.h"
#include "game/devtools/RunMonitor.h"
#include "game/scene/GameSceneAssembly.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Random.h"
#include "platform/scene/Engine.h"
#include "tests/audio/RecordingSink.h"
#include "tests/progress/TempStore.h"

namespace {
constexpr float kStep = 1.0f / 30;
constexpr int kFrameSamples = Sound::kSampleRate / 30;
constexpr int kMatchSeconds = 30;
// Far more than the home screen, the match, its end screens and the reload take.
constexpr int kFrameLimit = 3000;
// Ten milliseconds: the span over which levels are compared.
constexpr size_t kWindow = Sound::kSampleRate / 100;
// An effect sounds in a window where its part is louder than this (-34 dBFS, -24 dBFS as
// the mix is raised); below it, its tail fades.
constexpr double kSounding = 0.02;

double Decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-9));
}

double Rms(const std::vector<float>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// What the audio device is handed while the autopilot plays one match of the game scene, as
// the program builds it, from the first home screen to the reload after the match; with
// what the effects and the music each put into it.
struct DeviceStream {
    std::vector<float> mix, effects, music;

    DeviceStream() {
        Random::InitState(11);
        const TempStore store;
        Engine engine;
        engine.SetSeed(3);
        Mixer mixer;
        RecordingSink sink(mixer);
        Audio::SetSink(&sink);
        RegisterGameScenes(engine, std::string(THRONGS_SOURCE_DIR) + "/content");
        engine.LoadSceneNow(0);
        GameObject* tools = GameObject::Create("Devtools");
        Object::DontDestroyOnLoad(tools);
        auto* monitor = tools->AddComponent<RunMonitor>(RunMonitor::Plan{1, kMatchSeconds, false});
        tools->AddComponent<Autopilot>()->style = AutopilotSteering::Style::Hunter; // kills are heard
        std::vector<float> buffer(kFrameSamples);
        Mixer::Parts parts;
        for (int frame = 0; frame < kFrameLimit && !monitor->done(); ++frame) {
            engine.Frame(kStep);
            mixer.Mix(buffer.data(), kFrameSamples, &parts);
            mix.insert(mix.end(), buffer.begin(), buffer.end());
            effects.insert(effects.end(), parts.effects.begin(), parts.effects.end());
            music.insert(music.end(), parts.music.begin(), parts.music.end());
        }
        Audio::SetSink(nullptr);
        EXPECT_TRUE(monitor->done());
    }
};

const DeviceStream& Stream() {
    static const DeviceStream stream;
    return stream;
}

TEST(MatchSoundMixTest, TheMixIsAtAGameLoudnessAndNeverClips) {
    const std::vector<float>& mix = Stream().mix;
    ASSERT_GT(mix.size(), static_cast<size_t>(kMatchSeconds * Sound::kSampleRate));
    float peak = 0;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    const double loudness = Decibels(Rms(mix, 0, mix.size()));
    EXPECT_LE(peak, Mixer::kCeiling) << "a sample at full scale is clipped";
    EXPECT_GT(peak, 0.7f) << "the loud moments come near the ceiling";
    EXPECT_GT(loudness, -20) << "dBFS";
    EXPECT_LT(loudness, -14) << "dBFS";
}

// In the spans where an effect sounds, it is heard over the music: louder in nearly all of
// them, and by a clear margin in most.
TEST(MatchSoundMixTest, EffectsStandAboveTheMusicWhileTheyPlay) {
    const DeviceStream& stream = Stream();
    std::vector<double> margins; // effects over music, dB
    for (size_t at = 0; at + kWindow <= stream.mix.size(); at += kWindow) {
        const double effects = Rms(stream.effects, at, kWindow);
        if (effects >= kSounding)
            margins.push_back(Decibels(effects) - Decibels(Rms(stream.music, at, kWindow)));
    }
    ASSERT_GT(margins.size(), 100u) << "the match makes itself heard";
    ASSERT_GT(Rms(stream.music, 0, stream.music.size()), kSounding) << "and plays its music";
    std::sort(margins.begin(), margins.end());
    const auto above =
        static_cast<size_t>(margins.end() - std::upper_bound(margins.begin(), margins.end(), 0.0));
    EXPECT_GE(static_cast<double>(above), 0.9 * static_cast<double>(margins.size()));
    EXPECT_GE(margins[margins.size() / 4], 6) << "the lower quarter's margin, dB";
}
} // namespace
