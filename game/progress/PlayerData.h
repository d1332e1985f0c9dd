#pragma once
#include "game/content/NameLists.h"
#include "game/content/PrefsKeys.h"
#include "platform/scene/SceneSingleton.h"
#include <string>

// The player's own profile in memory, loaded from the preferences store when the scene is
// built and written back the moment a value changes: the store is the only copy that
// outlives a match, as the scene is rebuilt after each one.
class PlayerData final : public SceneSingleton<PlayerData, SecondInstance::DestroysItself> {
public:
    static constexpr const char* PLAYER_PREFS_PLAYER_NAME = PrefsKeys::PLAYER_PREFS_PLAYER_NAME;
    static constexpr const char* PLAYER_PREFS_SKIN_INDEX = PrefsKeys::PLAYER_PREFS_SKIN_INDEX;
    static constexpr const char* PLAYER_PREFS_SKIN_ID = PrefsKeys::PLAYER_PREFS_SKIN_ID;
    static constexpr const char* PLAYER_PREFS_BEST_SCORE = PrefsKeys::PLAYER_PREFS_BEST_SCORE;
    static constexpr const char* PLAYER_PREFS_XP = PrefsKeys::PLAYER_PREFS_XP;
    static constexpr size_t NameCharacterLimit = NameLists::NameCharacterLimit;

    const std::string& PlayerName() const { return _playerName; }
    // Index into the team colour palette.
    int PlayerColorIndex() const { return _playerColorIndex; }
    // The id of the player's skin, despite the name.
    const std::string& PlayerColorId() const { return _playerColorId; }
    int BestScore() const { return _bestScore; }
    int XP() const { return _xp; }

    void SetPlayerName(const std::string& name);
    // Stores the skin and gives it to the player's team in the inventory.
    void SetPlayerSkinId(const std::string& id);
    // Keeps only a score strictly above the best so far.
    void SetBestScore(int score);
    void SetPlayerXp(int xp);
    void IncrementPlayerXp(int inc);

private:
    void Awake() override;

    std::string _playerName = PrefsKeys::PLAYER_NAME_DEFAULT;
    int _playerColorIndex = 0;
    std::string _playerColorId;
    int _bestScore = 0;
    int _xp = 0;
};
