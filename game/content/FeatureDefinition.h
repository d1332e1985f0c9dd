#pragma once
#include "game/content/FeatureState.h"
#include "platform/core/AnimationCurve.h"
#include <map>
#include <string>
#include <vector>

// One A/B feature placed on the switchboard, in switchboard order. `type` is the feature
// class ("FeatureGameTime"); `values` holds every numeric field of that class by its
// name, the class's initial value where the file gives none, and enumerations by their
// number (FeatureNoRV's "type"). `Curve` is set for the features that carry one. Each
// feature sits on an object of its own; an inactive one is skipped with everything
// placed under it, its `children`, which come after it in switchboard order.
struct FeatureDefinition {
    std::string type;
    FeatureState state = FeatureState::Testing;
    std::string ABGroup;
    std::map<std::string, float> values;
    AnimationCurve Curve;
    bool active = true;
    std::vector<FeatureDefinition> children;
};
