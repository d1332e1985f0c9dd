/*
 * Builds achievement templates from a parsed content tree, checking fields as they are read.
 * ReadAchievements walks the list in document order and gives each node to ReadAchievement, which
 * resolves counters through ReadKey and, once the fields are filled, calls CheckKind for the rules
 * that tie kind, counter and objective together. A problem is raised through Fail on the node it
 * concerns, and the code after such a call relies on it not returning.
 */
#include "game/content/AchievementLoader.h"
#include <algorithm>
#include <array>
#include <set>

namespace {

// Counters some part of the game writes; an achievement measured by another would never
// progress.
constexpr std::array<AchievementKeys, 12> writtenCounters{
    AchievementKeys::ConsecutiveDays,
    AchievementKeys::GamePlayed,
    AchievementKeys::Kill,
    AchievementKeys::Minions,
    AchievementKeys::Rank,
    AchievementKeys::StolenMinions,
    AchievementKeys::TimeAlone,
    AchievementKeys::FinishGameAlone,
    AchievementKeys::FinishFirstWithoutKill,
    AchievementKeys::CatchTheThielf,
    AchievementKeys::StolenMinionsPersistant,
    AchievementKeys::KillAnimals,
};

AchievementKeys ReadKey(const ContentValue& node) {
    const std::string name = node.String();
    const std::optional<AchievementKeys> key = AchievementKeyFromName(name);
    if (!key) {
        node.Fail("\"" + name + "\" is not an achievement counter");
    }
    if (std::find(writtenCounters.begin(), writtenCounters.end(), *key) == writtenCounters.end()) {
        node.Fail("the game never writes the counter \"" + name + "\"");
    }
    // Reading the optional is sound only because the Fail above ends the read when the name
    // matched no counter.
    return *key;
}

// The two special kinds read a fixed counter; the rank kind names a tier, which begins
// every three ranks.
void CheckKind(const ContentValue& node, const AchievementDefinition& achievement) {
    using Kind = AchievementDefinition::Kind;
    // Taking front() needs a non-empty list, which ReadAchievement makes sure of before it calls
    // here. Only the first counter is compared; further ones may be any that ReadKey accepts.
    if (achievement.kind == Kind::ConsecutiveDays &&
        achievement.keysToUse.front() != AchievementKeys::ConsecutiveDays) {
        node["keysToUse"].Fail("a ConsecutiveDays achievement measures the counter \"ConsecutiveDays\"");
    }
    if (achievement.kind == Kind::GetRank) {
        if (achievement.keysToUse.front() != AchievementKeys::Rank) {
            node["keysToUse"].Fail("a GetRank achievement measures the counter \"Rank\"");
        }
        // An objective of 6 passes and 7 is refused; 0 would pass, but the reader's range starts
        // at 1. The upper end is left to CheckAchievementRanks, which knows the length of the rank
        // table.
        if (achievement.objective % 3 != 0) {
            node["objective"].Fail("a GetRank objective is the first rank of a tier: 3, 6, 9 or 12");
        }
    }
}

AchievementDefinition ReadAchievement(const ContentValue& node) {
    node.AllowOnly(
        {"name", "kind", "keysToUse", "objective", "unlockableSkinId", "description", "hasProgression"});
    using Kind = AchievementDefinition::Kind;
    AchievementDefinition achievement;
    achievement.name = node["name"].NonEmptyString();
    achievement.kind = node["kind"].Choice<Kind>({{"Achievement", Kind::Achievement},
                                                  {"ConsecutiveDays", Kind::ConsecutiveDays},
                                                  {"GetRank", Kind::GetRank}});
    for (const ContentValue& key : node["keysToUse"].Items()) {
        achievement.keysToUse.push_back(ReadKey(key));
    }
    // Must come before CheckKind, which looks at the first counter without testing that there is
    // one.
    if (achievement.keysToUse.empty()) {
        node["keysToUse"].Fail("needs at least the counter that measures progress");
    }
    achievement.objective = node["objective"].Int(1, 1000000);
    achievement.unlockableSkinId = node["unlockableSkinId"].NonEmptyString();
    achievement.description = node["description"].NonEmptyString();
    if (achievement.description.front() != '_') {
        node["description"].Fail("expected a localisation key starting with \"_\"");
    }
    achievement.hasProgression = node["hasProgression"].Bool();
    CheckKind(node, achievement);
    return achievement;
}

} // namespace

std::vector<AchievementDefinition> ReadAchievements(const ContentValue& root) {
    root.AllowOnly({"achievements"});
    std::vector<AchievementDefinition> achievements;
    std::set<std::string> ids;
    for (const ContentValue& node : root["achievements"].Items()) {
        achievements.push_back(ReadAchievement(node));
        // Validation markers are stored under the id, so two templates must not share one.
        const std::string id = achievements.back().name + std::to_string(achievements.back().objective);
        // insert reports false in second when the id is already there. The id has no separator, so
        // different pairs can clash too: "Kill" with 11 and "Kill1" with 1 both give "Kill11", and
        // the later one is refused.
        if (!ids.insert(id).second) {
            node["objective"].Fail("the id \"" + id +
                                   "\" (name and objective) is used by an earlier achievement");
        }
    }
    return achievements;
}
