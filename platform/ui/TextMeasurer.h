#pragma once
#include <string_view>

#include "platform/core/Vector2.h"

// Measures plain text for layout: the renderer installs one backed by its fonts; until
// then (and headless) an estimate from the characters stands in.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    // Width and height in canvas units of UTF-8 text at that font size, lines split at '\n'.
    virtual Vector2 Measure(std::string_view text, float fontSize) const = 0;

    static const TextMeasurer& Current();
    // Not owned; it must outlive its use. Null goes back to the estimate.
    static void Set(const TextMeasurer* measurer);
};
