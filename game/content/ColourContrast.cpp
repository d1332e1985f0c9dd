/*
 * Undoes the sRGB curve on each channel, weighs the channels into one luminance per colour, and
 * divides the lighter by the darker, whatever the argument order.
 */
#include "game/content/ColourContrast.h"
#include <algorithm>
#include <cmath>

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const Color& colour) {
    return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

} // namespace

float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
