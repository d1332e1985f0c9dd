#pragma once
#include <memory>

#include "platform/audio/Sound.h"
#include "platform/audio/SoundCategory.h"

// What plays the sound service's sounds: the mixer behind the audio device, or a recorder
// in tests. Main thread only; a sink that plays on another thread guards itself.
class AudioSink {
public:
    virtual ~AudioSink() = default;

    // One effect, from its start; pitch 2 plays it an octave up and twice as fast.
    virtual void Play(std::shared_ptr<const Sound> sound, SoundCategory category, float gain,
                      float pitch) = 0;
    // Loops `track` until another one, or none (null), is asked for; the track already
    // looping goes on where it is.
    virtual void SetMusic(std::shared_ptr<const Sound> track) = 0;
    // 0..1, applied to what is playing as well.
    virtual void SetVolume(SoundCategory category, float volume) = 0;
};
