#pragma once
#include "platform/core/Color.h"

// Contrast ratio of two colours by their relative luminance, from 1 (same) to 21 (black
// on white); text needs a few units over its background or shadow.
float ContrastRatio(const Color& a, const Color& b);
