#pragma once
#include "game/content/FeatureDefinition.h"
#include "platform/content/ContentValue.h"
#include "platform/core/AnimationCurve.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads features.json against the fields each feature class has. A feature's curve is
// named from the curves of tuning.json; with no curves at hand (tuning.json itself is
// broken) the names are left unchecked and the curves empty. A feature may be inactive
// ("active": false) and may hold others ("children"), placed under it on the switchboard.
std::vector<FeatureDefinition> ReadFeatures(const ContentValue& root,
                                            const std::map<std::string, AnimationCurve>* curves);

// Every feature class the file may name.
std::vector<std::string_view> FeatureTypes();
