/*
 * The constructor settles on a haptic device once, but each pulse asks the translator for its
 * gamepad afresh, so the InputTranslator must outlive this object.
 */
#include "platform/render/SdlVibrator.h"

#include <SDL.h>

#include "platform/input/Handheld.h"
#include "platform/render/InputTranslator.h"

namespace {
constexpr float kStrength = 0.75f;
constexpr Uint32 kMilliseconds = 250;
} // namespace

SdlVibrator::SdlVibrator(const InputTranslator& input) : _input(input) {
    for (int i = 0; i < SDL_NumHaptics() && !_haptic; ++i) {
        _haptic = SDL_HapticOpen(i);
        // A device that opens but cannot rumble is closed and cleared, which lets the loop try the
        // next.
        if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
            SDL_HapticClose(_haptic);
            _haptic = nullptr;
        }
    }
    Handheld::SetVibrator([this] { Pulse(); });
}

SdlVibrator::~SdlVibrator() {
    // The installed lambda holds this, so it goes first.
    Handheld::SetVibrator(nullptr);
    if (_haptic)
        SDL_HapticClose(_haptic);
}

void SdlVibrator::Pulse() const {
    if (_haptic) {
        SDL_HapticRumblePlay(_haptic, kStrength, kMilliseconds);
        return;
    }
    if (SDL_GameController* gamepad = _input.gamepad())
        SDL_GameControllerRumble(gamepad, 0xC000, 0xC000, kMilliseconds);
}
