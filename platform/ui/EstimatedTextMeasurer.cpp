/*
 * Sizes text without a font: it decodes the UTF-8 a character at a time, sums estimated advances
 * per line and returns the widest line and the height of the lines.
 */
#include "platform/ui/EstimatedTextMeasurer.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace {
constexpr float kNarrow = 0.5f;
constexpr float kWide = 1.0f;
constexpr float kLineHeight = 1.2f;

// East Asian scripts and full-width forms take a square each.
bool IsWide(char32_t c) {
    return c >= 0x1100 && c != 0xFFFD;
}
} // namespace

Vector2 EstimatedTextMeasurer::Measure(std::string_view text, float fontSize) const {
    float widest = 0;
    float line = 0;
    int lines = 1;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = Utf8::Next(text, at);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += (IsWide(c) ? kWide : kNarrow) * fontSize;
    }
    // No newline closes the last line. "ab\nc" at size 10 measures 10 by 24.
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * fontSize * kLineHeight};
}
