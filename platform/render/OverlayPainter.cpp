/*
 * Paints labels pinned to world points, and the on-screen sticks, onto ImGui's background draw
 * list, so an ImGui frame must be under way. A label is projected by the list's camera, sized from
 * its depth, centred on the projected point and drawn in layers from back to front. Sticks are
 * already in screen pixels and need no camera. PixelSpace turns both into ImGui's points.
 */
#include "platform/render/OverlayPainter.h"

#include <cfloat>
#include <cmath>

#include "platform/graphics/Camera.h"
#include "platform/graphics/WorldText.h"

namespace {
ImU32 ToImGui(const Color& color, float alpha = 1) {
    // The extra alpha multiplies the colour's own, so a fade applies on top of it.
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a * alpha});
}
} // namespace

void OverlayPainter::PaintTexts(const DrawList& list, const PixelSpace& space) {
    for (const auto& text : list.texts)
        PaintText(text, list, space);
}

void OverlayPainter::PaintSticks(const DrawList& list, const PixelSpace& space) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    for (const auto& stick : list.sticks) {
        const float range = space.Length(stick.range);
        draw.AddCircleFilled(space(stick.base), range, IM_COL32(255, 255, 255, 40), 48);
        draw.AddCircle(space(stick.base), range, IM_COL32(255, 255, 255, 110), 48, space.Length(3));
        draw.AddCircleFilled(space(stick.stick), range * 0.45f, IM_COL32(255, 255, 255, 150), 32);
    }
}

void OverlayPainter::PaintText(const DrawList::Text& text, const DrawList& list, const PixelSpace& space) {
    if (!list.camera)
        return;
    const Vector3 screen = list.camera->WorldToScreenPoint(text.position);
    // Drops points at or behind the near plane, before the division by depth below.
    if (screen.z <= list.camera->nearClipPlane)
        return;
    _fonts.Require(text.text);
    // Pixels per world unit at that depth, as the perspective projection scales.
    const float tanHalf = std::tan(list.camera->fieldOfView * 3.14159265f / 360.0f);
    // With a 60 degree view, 1080 pixels of height and depth 10, a unit spans 1080 / (2 * 0.577 *
    // 10), about 94 pixels.
    const float pixelsPerUnit = static_cast<float>(list.camera->pixelHeight()) / (2 * tanHalf * screen.z);
    const float size = space.Length(text.lineHeight * pixelsPerUnit);
    ImFont* font = _fonts.font();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.text.c_str());
    const ImVec2 centre = space({screen.x, screen.y});
    const ImVec2 corner{centre.x - extent.x / 2, centre.y - extent.y / 2};
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    // At size 30 the rim is 1.8 points; small text keeps at least 1.
    const float width = std::max(1.0f, size * 0.06f);
    if (text.outline.a > 0) {
        // Copies around the glyphs: the halo twice as far out as the rim.
        const auto ring = [&](const Color& colour, float radius) {
            // Scaled by the text's alpha, so the outline fades with its glyphs.
            const ImU32 ink = ToImGui(colour, text.color.a);
            for (int step = 0; step < 8; ++step) {
                const float angle = static_cast<float>(step) * 3.14159265f / 4;
                draw.AddText(font, size,
                             {corner.x + radius * std::cos(angle), corner.y + radius * std::sin(angle)}, ink,
                             text.text.c_str());
            }
        };
        // Widest first: the rim covers the halo, and the glyphs cover both.
        ring(WorldText::HaloFor(text.outline), 2 * width);
        ring(text.outline, width);
    } else {
        draw.AddText(font, size, {corner.x + width, corner.y + width},
                     ToImGui({0, 0, 0, 1}, 0.55f * text.color.a), text.text.c_str());
    }
    draw.AddText(font, size, corner, ToImGui(text.color), text.text.c_str());
}
