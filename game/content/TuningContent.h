#pragma once
#include "game/content/TuningParameters.h"
#include "platform/core/AnimationCurve.h"
#include <map>
#include <string>

// tuning.json: the stored tuning values and the named curves other content refers to.
struct TuningContent {
    TuningParameters parameters;
    std::map<std::string, AnimationCurve> curves;
};
