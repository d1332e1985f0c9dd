#pragma once
#include "platform/render/FontAtlas.h"
#include "platform/ui/TextMeasurer.h"

// Measures interface texts with the font they are drawn in.
class ImGuiTextMeasurer final : public TextMeasurer {
public:
    explicit ImGuiTextMeasurer(const FontAtlas& fonts) : _fonts(fonts) {}

    Vector2 Measure(std::string_view text, float fontSize) const override;

private:
    const FontAtlas& _fonts;
};
