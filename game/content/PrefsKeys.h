#pragma once
#include "platform/sdk/PublisherSdk.h"
#include <string>
#include <string_view>

// Every key the game keeps in the preferences store, with its default where that is not
// zero or absent: the one place these names are spelt. The achievement counters are
// stored under their own names (AchievementKeyName in AchievementKeys.h).
namespace PrefsKeys {

// The player's profile.
inline constexpr const char* PLAYER_PREFS_PLAYER_NAME = "PLAYER_PREFS_PLAYER_NAME";
inline constexpr const char* PLAYER_NAME_DEFAULT = "Player";
inline constexpr const char* PLAYER_PREFS_SKIN_ID = "PLAYER_PREFS_SKIN_ID";
inline constexpr const char* SKIN_ID_DEFAULT = "DEFAULT_1";
inline constexpr const char* PLAYER_PREFS_SKIN_INDEX = "PLAYER_PREFS_SKIN_INDEX";
inline constexpr const char* PLAYER_PREFS_BEST_SCORE = "PLAYER_PREFS_BEST_SCORE";
inline constexpr const char* PLAYER_PREFS_XP = "PLAYER_PREFS_XP";

// Stored as 1 (on) or 0 (off).
inline constexpr const char* PLAYER_PREFS_VIBRATION = "PLAYER_PREFS_VIBRATION";
inline constexpr int VIBRATION_DEFAULT = 1;
inline constexpr const char* PLAYER_PREFS_SOUND_EFFECTS = "PLAYER_PREFS_SOUND_EFFECTS";
inline constexpr int SOUND_EFFECTS_DEFAULT = 1;
inline constexpr const char* PLAYER_PREFS_MUSIC = "PLAYER_PREFS_MUSIC";
inline constexpr int MUSIC_DEFAULT = 1;
// Team colours: 1 the colour-safe palette with a mark per team, 0 the skins' own colours.
inline constexpr const char* PLAYER_PREFS_COLOUR_SAFE_TEAMS = "PLAYER_PREFS_COLOUR_SAFE_TEAMS";

// Outcome of the last matches, newest in slot 1: 1 won, -1 any other place, 0 none.
inline constexpr int HISTORY_SCORE_COUNT = 5;
inline std::string HistoryScore(int slot) {
    return "HistoryScore" + std::to_string(slot);
}

// 1 once the skin is unlocked; the key is the prefix followed by the skin's id.
inline constexpr const char* UNLOCKED_SKIN = "UNLOCKED_SKIN_";
inline std::string UnlockedSkin(std::string_view skinId) {
    return UNLOCKED_SKIN + std::string(skinId);
}
inline constexpr const char* CURRENT_SKIN = "CURRENT_SKIN";

// Absent means the first map of the catalogue.
inline constexpr const char* PLAYER_PREFS_LAST_SELECTED_MAP = "PLAYER_PREFS_LAST_SELECTED_MAP";
// Present once the unlock of that downloaded map has been announced.
inline std::string MapUnlocked(std::string_view mapAssetName) {
    return "PLAYER_PREFS_MAP_UNLOCKED_" + std::string(mapAssetName);
}

// UTC date and time at which the achievement was validated.
inline std::string AchievementValidated(std::string_view achievementId) {
    return std::string(achievementId) + "_v";
}
// UTC date and time the game last had focus.
inline constexpr const char* LAST_CONNECTION = "LastConnection";

// Kept by the publisher SDK under its own names.
inline constexpr const char* QUILLBOX_GAME_COUNT = PublisherSdk::GameCountKey;
inline constexpr const char* QUILLBOX_COHORT = PublisherSdk::CohortKey;
inline constexpr const char* QUILLBOX_APP_LAUNCH_COUNT = "Quillbox_AppLaunchCount";

// Left by an older version of the game; Migration removes it.
inline constexpr const char* FIRST_LAUNCH = "first_launch";

} // namespace PrefsKeys
