#pragma once

// Each category has its own volume and its own switch in the player's settings.
enum class SoundCategory { Effects, Music };

inline constexpr int kSoundCategoryCount = 2;
