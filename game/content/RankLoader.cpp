/*
 * Reads the two rank tables and checks that each entry fits its place in the list. A rank's index
 * is its number, and ReadMedal derives from it the tier and step the entry must state. ReadTable
 * adds the rules between neighbouring ranks, and ReadRanks puts both tables through it before
 * comparing their lengths. A table may stop before the last tier is full, but it cannot skip
 * ranks.
 */
#include "game/content/RankLoader.h"
#include <string_view>

namespace {

// Rank tier descriptions name the tier beginning at ranks 3, 6, 9 and 12, so each tier
// holds three ranks, in this order.
constexpr auto& tiers = RankMedal::Tiers;
constexpr int ranksPerTier = RankMedal::StepsPerTier;
constexpr int maxRanks = static_cast<int>(tiers.size()) * ranksPerTier;

// The medal's tier and step are fully determined by rank; the content repeats them and is held to
// them. The caller must keep rank below maxRanks, or the tier lookup runs past the end of tiers.
RankMedal ReadMedal(const ContentValue& node, int rank) {
    node.AllowOnly({"tier", "step", "color"});
    RankMedal medal;
    medal.tier = node["tier"].String();
    // With three ranks per tier, rank 7 gives 7 / 3 = 2, the third tier.
    const std::string_view expected = tiers[rank / ranksPerTier];
    if (medal.tier != expected) {
        node["tier"].Fail("rank " + std::to_string(rank) + " belongs to the tier \"" + std::string(expected) +
                          "\"");
    }
    // Steps count from one: rank 7 gives 7 % 3 + 1 = 2, the middle step of its tier.
    const int step = rank % ranksPerTier + 1;
    // Equal bounds leave a single accepted value, so a step out of sequence fails here.
    medal.step = node["step"].Int(step, step);
    medal.color = node["color"].Colour();
    return medal;
}

PlayerRankInfos ReadRank(const ContentValue& node, int rank) {
    node.AllowOnly({"medal", "requiredXp", "reward", "barColor", "barShadowColor"});
    PlayerRankInfos info;
    info.medal = ReadMedal(node["medal"], rank);
    info.requiredXp = node["requiredXp"].Int(1, 100000000);
    info.reward = node["reward"].Int(0, 200);
    info.barColor = node["barColor"].Colour();
    info.barShadowColor = node["barShadowColor"].Colour();
    return info;
}

// Ranks are found by walking the thresholds upward, and the rank-up shows the reward
// gained, so thresholds must rise and rewards never fall.
std::vector<PlayerRankInfos> ReadTable(const ContentValue& list) {
    const std::vector<ContentValue> nodes = list.Items();
    // This must come before the loop, since the upper limit is what keeps ReadMedal's index inside
    // tiers.
    if (nodes.empty() || static_cast<int>(nodes.size()) > maxRanks) {
        list.Fail("expected 1 to " + std::to_string(maxRanks) + " ranks, got " +
                  std::to_string(nodes.size()));
    }
    std::vector<PlayerRankInfos> table;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        table.push_back(ReadRank(nodes[i], static_cast<int>(i)));
        if (i == 0) {
            continue;
        }
        // Equal thresholds are refused too, as two ranks would then begin at the same XP. Equal
        // rewards are allowed below.
        if (table[i].requiredXp <= table[i - 1].requiredXp) {
            nodes[i]["requiredXp"].Fail("must be greater than the previous rank's " +
                                        std::to_string(table[i - 1].requiredXp));
        }
        if (table[i].reward < table[i - 1].reward) {
            nodes[i]["reward"].Fail("must not be less than the previous rank's " +
                                    std::to_string(table[i - 1].reward));
        }
    }
    return table;
}

} // namespace

RankTables ReadRanks(const ContentValue& root) {
    root.AllowOnly({"RankInfos", "RankInfosTest"});
    RankTables tables;
    tables.RankInfos = ReadTable(root["RankInfos"]);
    tables.RankInfosTest = ReadTable(root["RankInfosTest"]);
    // The easier table is copied over the real one element by element.
    if (tables.RankInfosTest.size() != tables.RankInfos.size()) {
        root["RankInfosTest"].Fail("must have as many ranks as RankInfos (" +
                                   std::to_string(tables.RankInfos.size()) + ")");
    }
    return tables;
}
