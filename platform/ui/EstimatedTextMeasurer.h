#pragma once
#include "platform/ui/TextMeasurer.h"

// A font-free guess: Latin characters half a font size wide, CJK and Hangul a full one,
// lines 1.2 font sizes apart. Close enough for layout in headless runs.
class EstimatedTextMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, float fontSize) const override;
};
