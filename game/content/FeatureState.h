#pragma once

// Whether an A/B feature applies to its cohort only or to every player.
enum class FeatureState { Testing = 0, Validated = 1 };
