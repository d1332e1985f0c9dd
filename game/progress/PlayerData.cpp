#include "game/progress/PlayerData.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include <algorithm>
#include <climits>
#include <cstdint>

void PlayerData::Awake() {
    _playerName = Prefs::GetString(PLAYER_PREFS_PLAYER_NAME, PrefsKeys::PLAYER_NAME_DEFAULT);
    _playerColorId = Prefs::GetString(PLAYER_PREFS_SKIN_ID, PrefsKeys::SKIN_ID_DEFAULT);
    _playerColorIndex = Prefs::GetInt(PLAYER_PREFS_SKIN_INDEX, 0);
    _bestScore = Prefs::GetInt(PLAYER_PREFS_BEST_SCORE, 0);
    _xp = Prefs::GetInt(PLAYER_PREFS_XP, 0);
}

void PlayerData::SetPlayerName(const std::string& name) {
    _playerName = name;
    Prefs::SetString(PLAYER_PREFS_PLAYER_NAME, name);
}

void PlayerData::SetPlayerSkinId(const std::string& id) {
    _playerColorId = id;
    Prefs::SetString(PLAYER_PREFS_SKIN_ID, id);
}

void PlayerData::SetBestScore(int score) {
    if (score <= _bestScore)
        return;
    Prefs::SetInt(PLAYER_PREFS_BEST_SCORE, score);
    _bestScore = score;
}

void PlayerData::SetPlayerXp(int xp) {
    Prefs::SetInt(PLAYER_PREFS_XP, xp);
    _xp = xp;
}

void PlayerData::IncrementPlayerXp(int inc) {
    // A damaged store can hold any value; the sum stays an int instead of overflowing.
    const int64_t sum = int64_t{_xp} + inc;
    SetPlayerXp(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}
