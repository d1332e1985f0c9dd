#pragma once
#include "game/content/TuningContent.h"
#include "platform/content/ContentValue.h"

// Reads tuning.json. Every stored value is required; ranges keep the game playable.
TuningContent ReadTuning(const ContentValue& root);
