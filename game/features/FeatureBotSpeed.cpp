/*
 * Sets the BaseSpeed tunable from the stored count of games played.
 */
#include "game/features/FeatureBotSpeed.h"

#include <algorithm>

#include "game/content/Tuning.h"
#include "platform/prefs/Prefs.h"
#include "platform/sdk/PublisherSdk.h"

void FeatureBotSpeed::OnApplyTesting() {
    const float played = static_cast<float>(Prefs::GetInt(PublisherSdk::GameCountKey, 0));
    // With the initial values, 5 games give 8 + 2 * 0.5 = 9, and from 10 games on the result stays
    // at 10.
    Tuning::Get().Set("BaseSpeed", startSpeed + (endSpeed - startSpeed) * std::min(1.0f, played / nbGames));
}
