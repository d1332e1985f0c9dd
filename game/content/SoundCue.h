#pragma once
#include <array>
#include <string_view>

// The game's effects, each made from its parameters in content/sounds.json.
enum class SoundCue { Join, TakeOver, Kill, LeaderDeath, CountdownTick, TimeUp, RankUp, Unlock, ButtonTap };
inline constexpr std::array<std::string_view, 9> kSoundCueNames{
    "Join", "TakeOver", "Kill", "LeaderDeath", "CountdownTick", "TimeUp", "RankUp", "Unlock", "ButtonTap"};

// The music loops: one under the home screen, one under the match and its end screens.
enum class MusicTrack { Home, Match };
inline constexpr std::array<std::string_view, 2> kMusicTrackNames{"Home", "Match"};
