#pragma once
#include <vector>

#include "game/content/FeatureDefinition.h"

class FeatureManager;

// The A/B switchboard as the content places it: each feature on an object of its own,
// named after its class, under the switchboard's object or under the feature before it.
namespace SwitchboardBuilder {
// Builds the features, then the switchboard, which applies them as it is created: after
// the controllers they write to, before any match starts.
FeatureManager& Build(const std::vector<FeatureDefinition>& features);
} // namespace SwitchboardBuilder
