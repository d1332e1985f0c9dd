#pragma once
#include <cstdint>

#include "platform/audio/Mixer.h"

// Opens the default audio device and installs its mixer as the sound service's sink for
// as long as it lives. Without a device (no sound card, a server without audio, an unknown
// SDL_AUDIODRIVER) it says so in one console line and the game plays silent.
class SdlAudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return _device != 0; }

private:
    bool Open();
    static void Fill(void* self, uint8_t* stream, int bytes);

    Mixer _mixer;
    uint32_t _device = 0;
    bool _subsystem = false;
};
