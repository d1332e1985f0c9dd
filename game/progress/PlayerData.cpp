/*
 * Loads the profile from the preferences in Awake and afterwards serves it from memory. Each
 * setter updates the field and the store together, so the two agree without a separate save step.
 */
#include "game/progress/PlayerData.h"

#include "game/skins/InventoryManager.h"
#include "platform/core/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Utf8.h"

namespace {
// A stored name may have been written by anything; the rows and labels that show it are
// sized for what the name field takes.
std::string Capped(const std::string& name) {
    return std::string(Utf8::Prefix(name, PlayerData::NameCharacterLimit));
}
} // namespace

void PlayerData::Awake() {
    // Only the copy in memory is cut; a longer stored name stays as it is until SetPlayerName
    // writes.
    _playerName = Capped(Prefs::GetString(PLAYER_PREFS_PLAYER_NAME, PrefsKeys::PLAYER_NAME_DEFAULT));
    _playerColorId = Prefs::GetString(PLAYER_PREFS_SKIN_ID, PrefsKeys::SKIN_ID_DEFAULT);
    _playerColorIndex = Prefs::GetInt(PLAYER_PREFS_SKIN_INDEX, 0);
    _bestScore = Prefs::GetInt(PLAYER_PREFS_BEST_SCORE, 0);
    _xp = Prefs::GetInt(PLAYER_PREFS_XP, 0);
}

void PlayerData::SetPlayerName(const std::string& name) {
    _playerName = Capped(name);
    Prefs::SetString(PLAYER_PREFS_PLAYER_NAME, _playerName);
}

void PlayerData::SetPlayerSkinId(const std::string& id) {
    _playerColorId = id;
    Prefs::SetString(PLAYER_PREFS_SKIN_ID, id);
    if (InventoryManager* inventory = InventoryManager::Find())
        inventory->SetPlayerSkin(id);
}

void PlayerData::SetBestScore(int score) {
    // With a best of 50, a score of 50 writes nothing and 51 replaces it.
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
    // Saturating keeps a total near the int limit from overflowing.
    SetPlayerXp(Mathf::SaturatingAdd(_xp, inc));
}
