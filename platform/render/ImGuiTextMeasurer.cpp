/*
 * Asks the atlas's current font for a text's unwrapped size, so the font must be built first.
 */
#include "platform/render/ImGuiTextMeasurer.h"

#include <cfloat>

Vector2 ImGuiTextMeasurer::Measure(std::string_view text, float fontSize) const {
    const ImVec2 size =
        _fonts.font()->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
    return {size.x, size.y};
}
