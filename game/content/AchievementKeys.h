/*
 * Ties each achievement counter to the text it is stored under, in both directions. The enum's
 * values run from 0 without gaps and serve as indices into the name table, so the two lists must
 * keep the same order and length.
 */
#pragma once
#include <array>
#include <optional>
#include <string_view>

// The achievement counters. A value's name is also its storage key, spelt exactly so.
enum class AchievementKeys {
    AllTimeScore = 0,
    GameScore = 1,
    ConsecutiveDays = 2,
    GamePlayed = 3,
    PlayedSkins = 4,
    UnlockedSkins = 5,
    Kill = 6,
    Minions = 7,
    Rank = 8,
    StolenMinions = 9,
    TimeAlone = 10,
    FinishGameAlone = 11,
    FinishFirstWithoutKill = 12,
    CatchTheThielf = 13,
    StolenMinionsPersistant = 14,
    KillAnimals = 15,
};

// Entry i has to be the name of value i: Kill is 6, so "Kill" stands seventh. A new value needs
// its name here and a larger size; a name left out would leave an empty one at the end.
inline constexpr std::array<std::string_view, 16> AchievementKeyNames{
    "AllTimeScore",
    "GameScore",
    "ConsecutiveDays",
    "GamePlayed",
    "PlayedSkins",
    "UnlockedSkins",
    "Kill",
    "Minions",
    "Rank",
    "StolenMinions",
    "TimeAlone",
    "FinishGameAlone",
    "FinishFirstWithoutKill",
    "CatchTheThielf",
    "StolenMinionsPersistant",
    "KillAnimals",
};

constexpr std::string_view AchievementKeyName(AchievementKeys key) {
    // The index is not checked, so the key must be one of the enumerators.
    return AchievementKeyNames[static_cast<std::size_t>(key)];
}

constexpr std::optional<AchievementKeys> AchievementKeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < AchievementKeyNames.size(); ++i) {
        if (AchievementKeyNames[i] == name) {
            return static_cast<AchievementKeys>(i);
        }
    }
    return std::nullopt;
}
