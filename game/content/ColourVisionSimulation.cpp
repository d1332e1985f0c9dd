/*
 * Measures how far apart two colours look to a given vision. Each colour is made linear, passed
 * through the matrix of the deficiency if there is one, converted to Lab and compared by
 * CIEDE2000. The order matters: the matrices apply to linear light, not to the stored sRGB
 * channels, and the distance formula expects Lab. The functions keep no state between calls.
 */
#include "game/content/ColourVisionSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ColourVisionSimulation {
namespace {
using Matrix = std::array<std::array<float, 3>, 3>;

// Full severity; the rows give linear red, green and blue as seen.
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
// In all three matrices each row adds up to 1 but for rounding, so equal red, green and blue stay
// equal: white and the greys look the same under every vision.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

// L is the lightness, 0 for black to 100 for white; a runs from green to red and b from blue to
// yellow, both 0 for a grey.
struct Lab {
    float L, a, b;
};

// Undoes the sRGB curve, which is a straight line near black and a power above it: a channel of
// 0.5 is only about 0.214 of full light.
float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

std::array<float, 3> SeenLinear(const Color& colour, Vision vision) {
    const std::array<float, 3> linear{ToLinear(colour.r), ToLinear(colour.g), ToLinear(colour.b)};
    const Matrix* matrix = vision == Vision::Deuteranopia ? &kDeuteranopia
                           : vision == Vision::Protanopia ? &kProtanopia
                           : vision == Vision::Tritanopia ? &kTritanopia
                                                          : nullptr;
    // Normal vision has no matrix and sees the colour as it is.
    if (!matrix)
        return linear;
    std::array<float, 3> seen{};
    for (size_t row = 0; row < 3; ++row) {
        const auto& m = (*matrix)[row];
        // The matrices can leave the displayable range: full green under protanopia gives red 1.05
        // and blue -0.05, which become 1 and 0.
        seen[row] = std::clamp(m[0] * linear[0] + m[1] * linear[1] + m[2] * linear[2], 0.0f, 1.0f);
    }
    return seen;
}

// The cube root is too steep near zero, so a straight line takes over there. The two meet at
// epsilon, where both give 24/116.
float LabCurve(float t) {
    constexpr float epsilon = 216.0f / 24389, kappa = 24389.0f / 27;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
}

// sRGB primaries, D65 white.
Lab ToLab(const std::array<float, 3>& rgb) {
    const float x = 0.4124564f * rgb[0] + 0.3575761f * rgb[1] + 0.1804375f * rgb[2];
    const float y = 0.2126729f * rgb[0] + 0.7151522f * rgb[1] + 0.0721750f * rgb[2];
    const float z = 0.0193339f * rgb[0] + 0.1191920f * rgb[1] + 0.9503041f * rgb[2];
    // Each value is divided by that of the white, whose y is 1. White thus gives 1 three times,
    // hence L = 100 and a = b = 0.
    const float fx = LabCurve(x / 0.95047f), fy = LabCurve(y), fz = LabCurve(z / 1.08883f);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// Hue angle in degrees, 0..360.
float Hue(float b, float a) {
    // A grey has no hue; 0 stands in for it.
    if (a == 0 && b == 0)
        return 0;
    const float h = std::atan2(b, a) * 180 / std::numbers::pi_v<float>;
    return h < 0 ? h + 360 : h;
}

float Ciede2000(const Lab& one, const Lab& two) {
    const float pow25to7 = 6103515625.0f; // 25^7
    const float c1 = std::hypot(one.a, one.b), c2 = std::hypot(two.a, two.b);
    const float cMean7 = std::pow((c1 + c2) / 2, 7.0f);
    // Stretches the a axis for dull colours: by 1.5 at zero chroma, by about 1.15 at a mean of 25
    // and hardly at all for vivid ones.
    const float g = 0.5f * (1 - std::sqrt(cMean7 / (cMean7 + pow25to7)));
    const float a1 = (1 + g) * one.a, a2 = (1 + g) * two.a;
    const float c1p = std::hypot(a1, one.b), c2p = std::hypot(a2, two.b);
    const float h1p = Hue(one.b, a1), h2p = Hue(two.b, a2);
    const bool achromatic = c1p * c2p == 0;

    float dh = achromatic ? 0 : h2p - h1p;
    // Takes the short way round the circle: from 350 to 10 degrees is -340, which becomes 20.
    if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const float dL = two.L - one.L;
    const float dC = c2p - c1p;
    // The hue step as a length rather than an angle, so that it can be added to the steps in
    // lightness and chroma.
    const float dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    const float lMean = (one.L + two.L) / 2;
    const float cMean = (c1p + c2p) / 2;
    float hMean = h1p + h2p;
    // The mean must lie on the short arc too: 340 and 10 add up to 350 and give 355, not 175. With
    // a grey the sum is kept, which is the other colour's hue.
    if (!achromatic)
        hMean =
            std::abs(h1p - h2p) <= 180 ? hMean / 2 : (hMean < 360 ? (hMean + 360) / 2 : (hMean - 360) / 2);
    const float t = 1 - 0.17f * std::cos(Radians(hMean - 30)) + 0.24f * std::cos(Radians(2 * hMean)) +
                    0.32f * std::cos(Radians(3 * hMean + 6)) - 0.20f * std::cos(Radians(4 * hMean - 63));
    // Largest at hue 275, in the blues, and fading quickly to either side; it drives the term that
    // couples chroma and hue below.
    const float rotation = 30 * std::exp(-std::pow((hMean - 275) / 25, 2.0f));
    const float cMeanP7 = std::pow(cMean, 7.0f);
    const float rc = 2 * std::sqrt(cMeanP7 / (cMeanP7 + pow25to7));
    const float l50 = (lMean - 50) * (lMean - 50);
    const float sl = 1 + 0.015f * l50 / std::sqrt(20 + l50);
    const float sc = 1 + 0.045f * cMean;
    const float sh = 1 + 0.015f * cMean * t;
    const float rt = -std::sin(Radians(2 * rotation)) * rc;
    const float l = dL / sl, c = dC / sc, h = dH / sh;
    // The coupling term can be negative, so the sum is kept from dropping below zero before the
    // root.
    return std::sqrt(std::max(l * l + c * c + h * h + rt * c * h, 0.0f));
}
} // namespace

const char* Name(Vision vision) {
    switch (vision) {
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Normal:
        break;
    }
    return "normal vision";
}

float Difference(const Color& a, const Color& b, Vision vision) {
    return Ciede2000(ToLab(SeenLinear(a, vision)), ToLab(SeenLinear(b, vision)));
}
} // namespace ColourVisionSimulation
