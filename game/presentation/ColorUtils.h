#pragma once
#include <cstdint>

#include "platform/core/Color.h"

// Colour conversions of the interface code.
class ColorUtils {
public:
    // Red from bits 16–23, green from 8–15, blue from 0–7; higher bits are ignored.
    static Color HexToColor(uint32_t HexVal, float alpha);
    static Color SetAlpha(const Color& color, float alpha);
    // Alpha given out of 255.
    static Color SetAlpha(const Color& color, int alpha);
};
