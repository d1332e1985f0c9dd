#pragma once
#include <string>
#include <string_view>

#include "platform/core/Color.h"

// Colours as HTML hex text, the form content files and rich text use.
class ColorUtility {
public:
    // Accepts "#RGB", "#RRGGBB" and "#RRGGBBAA", with or without the '#', in either case;
    // alpha is 1 when absent. On failure returns false and leaves `color` untouched.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Six upper-case hex digits, no '#': each channel clamped to 0..1, scaled to 0..255 and
    // rounded to the nearest integer (halves to even).
    static std::string ToHtmlStringRGB(const Color& color);
    // As ToHtmlStringRGB, with two more digits for alpha.
    static std::string ToHtmlStringRGBA(const Color& color);
};
