/*
 * Turns hex colour text into float channels and back. Parsing picks the digit width from the
 * text's length and sends each slice through Channel and HexDigit; an empty result from either
 * ends the parse before the output is written. Writing sends each channel through AppendByte,
 * which appends two digits.
 */
#include "platform/core/ColorUtility.h"

#include <optional>

#include "platform/core/Mathf.h"

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// One channel of one or two hex digits; a single digit stands for itself twice ("F" is FF).
std::optional<float> Channel(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        const std::optional<int> digit = HexDigit(c);
        if (!digit) {
            return std::nullopt;
        }
        value = value * 16 + *digit;
    }
    if (digits.size() == 1) {
        // 17 is 0x11, so multiplying repeats the digit: 8 becomes 136, which is 0x88.
        value *= 17;
    }
    return static_cast<float>(value) / 255;
}

void AppendByte(std::string& text, float channel) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Clamping before scaling keeps out-of-range channels within 0..255 and both indexes inside
    // kDigits; 0.2 gives 51, written "33".
    const int value = Mathf::RoundToInt(Mathf::Clamp01(channel) * 255);
    text += kDigits[value / 16];
    text += kDigits[value % 16];
}

} // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    // The length alone selects the form, so four digits are refused.
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) {
        return false;
    }
    const std::size_t width = text.size() == 3 ? 1 : 2;
    const std::size_t channels = text.size() / width;
    // Alpha starts opaque, and the loop overwrites it only when the text has a fourth channel.
    float values[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < channels; ++i) {
        const std::optional<float> value = Channel(text.substr(i * width, width));
        if (!value) {
            return false;
        }
        values[i] = *value;
    }
    color = Color{values[0], values[1], values[2], values[3]};
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    std::string text;
    AppendByte(text, color.r);
    AppendByte(text, color.g);
    AppendByte(text, color.b);
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    std::string text = ToHtmlStringRGB(color);
    AppendByte(text, color.a);
    return text;
}
