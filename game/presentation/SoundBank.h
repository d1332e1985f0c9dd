#pragma once
#include <array>
#include <memory>

#include "game/content/SoundContent.h"
#include "platform/audio/Sound.h"

// The game's sounds, each made by the synthesiser from its content the first time it is
// asked for and kept for the whole run, so that scene reloads find them made and a run
// that plays nothing (headless) makes none.
class SoundBank {
public:
    explicit SoundBank(SoundContent content) : _content(std::move(content)) {}

    const SoundRules& rules() const { return _content.rules; }
    const std::shared_ptr<const Sound>& Effect(SoundCue cue);
    const std::shared_ptr<const Sound>& Music(MusicTrack track);
    // All of them now, rather than in the middle of a match.
    void MakeAll();

private:
    SoundContent _content;
    std::array<std::shared_ptr<const Sound>, kSoundCueNames.size()> _effects;
    std::array<std::shared_ptr<const Sound>, kMusicTrackNames.size()> _music;
};
