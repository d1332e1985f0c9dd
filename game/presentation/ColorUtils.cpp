/*
 * Converts between byte values and channels from 0 to 1, returning new colours.
 */
#include "game/presentation/ColorUtils.h"

namespace {
// Moves the wanted byte to the bottom; 0x80 gives about 0.502.
float Channel(uint32_t value, int shift) {
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}
} // namespace

Color ColorUtils::HexToColor(uint32_t HexVal, float alpha) {
    return {Channel(HexVal, 16), Channel(HexVal, 8), Channel(HexVal, 0), alpha};
}

Color ColorUtils::SetAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

Color ColorUtils::SetAlpha(const Color& color, int alpha) {
    // The cast selects the float overload; an int would call this one again.
    return SetAlpha(color, static_cast<float>(alpha) / 255.0f);
}
