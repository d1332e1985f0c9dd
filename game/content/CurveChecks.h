#pragma once
#include "platform/content/ContentValue.h"
#include "platform/core/AnimationCurve.h"

// Curves the game reads as a ratio must give 0..1 for inputs 0..1, overshoot included.
void RequireUnitCurve(const ContentValue& node, const AnimationCurve& curve);
