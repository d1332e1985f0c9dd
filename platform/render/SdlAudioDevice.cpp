#include "platform/render/SdlAudioDevice.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include <SDL.h>

#include "platform/audio/Audio.h"
#include "platform/core/Console.h"

namespace {
constexpr Uint16 kBufferFrames = 1024; // about 23 ms: short enough for a tap, long enough for Xvfb

// The libraries under SDL (ALSA's above all) print their own complaints on standard error
// when there is no device, several lines that would bury the one we give. They are held
// back while the device opens and passed on as information lines (--verbose).
class HeldStandardError {
public:
    HeldStandardError() {
        std::fflush(stderr);
        _held = std::tmpfile();
        _saved = _held ? dup(STDERR_FILENO) : -1;
        if (_saved >= 0)
            dup2(fileno(_held), STDERR_FILENO);
    }
    ~HeldStandardError() {
        std::fflush(stderr);
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
        if (!_held)
            return;
        std::rewind(_held);
        char line[512];
        while (std::fgets(line, sizeof line, _held)) {
            std::string text(line);
            if (!text.empty() && text.back() == '\n')
                text.pop_back();
            Console::Log("audio: " + text);
        }
        std::fclose(_held);
    }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

private:
    std::FILE* _held = nullptr;
    int _saved = -1;
};
} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (!Open()) {
        Console::Warning(std::string("no audio device (") + SDL_GetError() + "): playing without sound");
        return;
    }
    Console::Log(std::string("sound: ") + SDL_GetCurrentAudioDriver() + " at " +
                 std::to_string(Sound::kSampleRate) + " Hz");
    Audio::SetSink(&_mixer);
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device) {
        Audio::SetSink(nullptr);
        SDL_CloseAudioDevice(_device);
    }
    if (_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    const HeldStandardError held;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    _subsystem = true;
    // Mono floats at our rate; SDL converts to whatever the device wants.
    SDL_AudioSpec wanted{};
    wanted.freq = Sound::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = Fill;
    wanted.userdata = this;
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return _device != 0;
}

void SdlAudioDevice::Fill(void* self, uint8_t* stream, int bytes) {
    static_cast<SdlAudioDevice*>(self)->_mixer.Mix(reinterpret_cast<float*>(stream),
                                                   bytes / static_cast<int>(sizeof(float)));
}
