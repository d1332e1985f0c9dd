#pragma once
#include <memory>

#include "platform/audio/AudioSink.h"

// The sound service. Without a sink (headless runs, tests, a machine without an audio
// device) it plays nothing and reports nothing: callers never need to ask. Each category
// has a volume and an on/off switch; a category switched off starts nothing and falls
// silent at once. The music asked for is remembered, so it returns when its switch is
// turned back on or a sink arrives. Main thread only.
class Audio {
public:
    // The sink stays the caller's; null removes it.
    static void SetSink(AudioSink* sink);
    static bool HasSink();
    // True when an effect asked for now would be heard: worth making its sound.
    static bool Plays(SoundCategory category);

    static void PlayEffect(std::shared_ptr<const Sound> sound, float gain = 1, float pitch = 1);
    // Null stops the music.
    static void PlayMusic(std::shared_ptr<const Sound> track);

    static void SetVolume(SoundCategory category, float volume);
    static float Volume(SoundCategory category);
    static void SetEnabled(SoundCategory category, bool enabled);
    static bool IsEnabled(SoundCategory category);

    // Back to the start-up state: no sink, no music, full volumes, both switches on.
    static void Reset();
};
