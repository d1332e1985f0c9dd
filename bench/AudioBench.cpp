#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/content/GameContentLoader.h"
#include "game/presentation/SoundBank.h"
#include "platform/audio/Mixer.h"

namespace {

SoundContent ShippedSounds() {
    return LoadGameContent(std::string(THRONGS_SOURCE_DIR) + "/content").sounds;
}

// What the first sound of a run costs: every effect and both music loops made from content.
void BM_AudioMakeAllSounds(benchmark::State& state) {
    const SoundContent content = ShippedSounds();
    for (auto _ : state) {
        SoundBank bank(content);
        bank.MakeAll();
        benchmark::DoNotOptimize(bank.Music(MusicTrack::Home).get());
    }
}
BENCHMARK(BM_AudioMakeAllSounds)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames) with the music and every voice busy, pitched: the audio
// thread's worst case.
void BM_AudioMixFullBuffer(benchmark::State& state) {
    SoundBank bank(ShippedSounds());
    Mixer mixer;
    mixer.SetMusic(bank.Music(MusicTrack::Match));
    std::vector<float> out(1024);
    for (auto _ : state) {
        state.PauseTiming();
        for (int voice = 0; voice < mixer.voiceLimit(); ++voice)
            mixer.Play(bank.Effect(SoundCue::TimeUp), SoundCategory::Effects, 1, 1.25f);
        state.ResumeTiming();
        mixer.Mix(out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_AudioMixFullBuffer)->Unit(benchmark::kMicrosecond);

} // namespace
