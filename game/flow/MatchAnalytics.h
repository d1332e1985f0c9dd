#pragma once

// The match's report to the publisher SDK's analytics.
namespace MatchAnalytics {
// Sent once the result panel shows, with the player's place; counts the match played.
void QuillboxGameEnd(int position);
} // namespace MatchAnalytics
