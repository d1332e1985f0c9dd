#pragma once
#include "game/content/RankTables.h"
#include "platform/content/ContentValue.h"

// Reads ranks.json: the rank table and the easier test table, both of the same length,
// rank tiers in three-rank steps from index 0.
RankTables ReadRanks(const ContentValue& root);
