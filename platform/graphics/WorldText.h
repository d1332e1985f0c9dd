#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

// A line of text floating at its object's position, always facing the camera (the "+1"
// over a unit that joins the player). Centred on the position.
class WorldText final : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 10; // a line is fontSize / 10 world units high
    // A rim drawn all around the glyphs, and a halo of the opposite lightness around it,
    // so that the line reads over any ground; a soft shadow instead while it is
    // transparent. Both fade with the text.
    Color outline{0, 0, 0, 0};

    static Color HaloFor(const Color& outline) {
        const float light = 0.2126f * outline.r + 0.7152f * outline.g + 0.0722f * outline.b;
        const float shade = light < 0.5f ? 1.0f : 0.0f;
        return {shade, shade, shade, outline.a * 0.75f};
    }

    float LineHeight() const { return fontSize / 10; }
};
