/*
 * Overwrites the live rank table entry by entry; entries beyond the shorter table's length stay as
 * they are.
 */
#include "game/features/FeatureEasierRank.h"

#include <algorithm>
#include <cstddef>

#include "game/progress/RankManager.h"

void FeatureEasierRank::OnApplyTesting() {
    RankManager& ranks = RankManager::Get();
    const std::size_t count = std::min(ranks.RankInfosTest.size(), ranks.RankInfos.size());
    std::copy_n(ranks.RankInfosTest.begin(), count, ranks.RankInfos.begin());
}
