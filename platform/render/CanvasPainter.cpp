/*
 * Walks the object tree under each root canvas depth first and puts quads and text into ImGui's
 * background draw list. Each step down carries the resolved rectangle with its transform and the
 * alpha multiplied so far; a parent is painted before its children and so lies beneath them.
 * Layout stays in the rectangle's own units: its toScreen transform gives screen pixels, and the
 * PixelSpace stored at the start of the pass turns those into ImGui's. Texts also report their
 * characters to the font atlas on the way.
 */
#include "platform/render/CanvasPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextWrap.h"

namespace {
// The inherited alpha multiplies the colour's own: 0.5 under a group at 0.5 comes out as 0.25.
ImU32 ToImGui(const Color& color, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(
        {color.r, color.g, color.b, std::clamp(color.a * alpha, 0.0f, 1.0f)});
}

// The caret blinks on the game's clock, so that a fixed-step run draws it the same way.
bool CaretShows() {
    // Visible for the first 0.53 seconds of every 1.06: hidden at 0.6, and back at 1.2, where the
    // remainder is 0.14.
    constexpr float kBlink = 0.53f;
    return std::fmod(Time::unscaledTime, 2 * kBlink) < kBlink;
}
} // namespace

void CanvasPainter::Paint(const PixelSpace& space) {
    // Kept as a member so the recursion need not hand it on; it has to be set before the first
    // visit.
    _space = space;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        Visit(canvas->gameObject(), RectTransform::ResolveCanvas(*canvas), 1, true);
}

// Paints one object, then its subtree. A root canvas arrives with its rectangle already resolved,
// so the nested-canvas test and the rectangle lookup are left out for it. An object without a
// RectTransform passes its parent's rectangle on unchanged.
void CanvasPainter::Visit(const GameObject& object, const ResolvedRect& parent, float alpha, bool isRoot) {
    if (!object.activeInHierarchy())
        return;
    ResolvedRect here = parent;
    if (!isRoot) {
        // A nested canvas switched off hides its subtree.
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled())
            return;
        if (const RectTransform* rect = object.GetComponent<RectTransform>())
            here = rect->ResolveIn(parent);
    }
    // Group alphas multiply down the tree: 0.5 inside 0.8 leaves 0.4. A subtree that reaches zero
    // is dropped whole, so its texts do not ask the atlas for characters either.
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled())
        alpha *= group->alpha;
    if (alpha <= 0)
        return;
    if (const Image* image = object.GetComponent<Image>(); image && image->isActiveAndEnabled())
        PaintImage(*image, here, alpha);
    if (const Text* text = object.GetComponent<Text>(); text && text->isActiveAndEnabled())
        PaintText(*text, here, alpha);
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    // The mask clips the children only; the object's own image and text have been drawn by now,
    // outside the clip.
    if (!mask || !mask->enabled()) {
        VisitChildren(object, here, alpha);
        return;
    }
    const Rect& r = here.rect;
    // ImGui clips to upright rectangles, so a rotated mask is widened to the box around its four
    // transformed corners.
    const Rect pixels = Rect::Enclosing(
        {here.toScreen.Apply({r.xMin(), r.yMin()}), here.toScreen.Apply({r.xMin(), r.yMax()}),
         here.toScreen.Apply({r.xMax(), r.yMax()}), here.toScreen.Apply({r.xMax(), r.yMin()})});
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    // The last argument intersects this rectangle with the clip already in force, so a nested mask
    // can narrow the outer one but not widen it. Every push needs its pop, or the clip would spill
    // over onto later siblings.
    draw.PushClipRect(_space({pixels.xMin(), pixels.yMax()}), _space({pixels.xMax(), pixels.yMin()}), true);
    VisitChildren(object, here, alpha);
    draw.PopClipRect();
}

void CanvasPainter::VisitChildren(const GameObject& object, const ResolvedRect& here, float alpha) {
    for (const Transform* child : object.transform().children())
        Visit(child->gameObject(), here, alpha, false);
}

void CanvasPainter::PaintImage(const Image& image, const ResolvedRect& where, float alpha) {
    const Rect& r = where.rect;
    // Both are fractions of the width: for a rectangle 200 wide at x 10, a range of 0 to 0.25 is
    // drawn from 10 to 60. The texture's u takes the same fractions, so a partly visible image is
    // cut off and not squeezed.
    const float from = image.visibleFrom(), to = image.visibleTo();
    if (to <= from)
        return;
    const float x0 = r.x + r.width * from, x1 = r.x + r.width * to;
    const auto corner = [&](float x, float y) { return _space(where.toScreen.Apply({x, y})); };
    const ImVec2 topLeft = corner(x0, r.yMax()), topRight = corner(x1, r.yMax());
    const ImVec2 bottomRight = corner(x1, r.y), bottomLeft = corner(x0, r.y);
    const ImU32 color = ToImGui(image.color() * image.tint(), alpha);
    if (image.type() == Image::Type::Sliced && image.sprite()) {
        PaintSliced(image, where, color);
        return;
    }
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    if (image.sprite()) {
        const auto texture =
            reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_textures.TextureOf(image.sprite())));
        // The corners go round from the top left, and v is 0 along the top edge.
        draw.AddImageQuad(texture, topLeft, topRight, bottomRight, bottomLeft, {from, 0}, {to, 0}, {to, 1},
                          {from, 1}, color);
    } else {
        draw.AddQuadFilled(topLeft, topRight, bottomRight, bottomLeft, color);
    }
}

void CanvasPainter::PaintSliced(const Image& image, const ResolvedRect& where, ImU32 color) {
    const auto texture =
        reinterpret_cast<ImTextureID>(static_cast<intptr_t>(_textures.TextureOf(image.sprite())));
    const auto corner = [&](float x, float y) { return _space(where.toScreen.Apply({x, y})); };
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    // Each patch sends its own four corners through the transform, so the slices stay joined when
    // the image is rotated or scaled.
    for (const Image::Patch& patch : image.SlicedPatches(where.rect)) {
        const Rect& p = patch.rect;
        if (p.width <= 0 || p.height <= 0)
            continue;
        draw.AddImageQuad(texture, corner(p.xMin(), p.yMax()), corner(p.xMax(), p.yMax()),
                          corner(p.xMax(), p.yMin()), corner(p.xMin(), p.yMin()), {patch.u0, patch.v0},
                          {patch.u1, patch.v0}, {patch.u1, patch.v1}, {patch.u0, patch.v1}, color);
    }
}

void CanvasPainter::PaintText(const Text& text, const ResolvedRect& where, float alpha) {
    // An empty text with a caret is still worked through, because the caret is drawn as part of
    // the last line.
    if (text.text().empty() && !text.caret())
        return;
    for (const TextRun& run : text.runs())
        _fonts.Require(run.text);
    // The length of the transformed unit vector is the vertical scale, whichever way the rectangle
    // is turned: (0, 2) and (2, 0) both double the font size.
    const Vector2 up = where.toScreen.ApplyVector({0, 1});
    float size = _space.Length(static_cast<float>(text.fontSize()) * std::hypot(up.x, up.y));
    if (size < 1)
        return;
    const Rect& r = where.rect;
    const ImVec2 topLeft = _space(where.toScreen.Apply({r.x, r.yMax()}));
    const ImVec2 bottomRight = _space(where.toScreen.Apply({r.xMax(), r.y}));
    const float width = bottomRight.x - topLeft.x, height = bottomRight.y - topLeft.y;

    ImFont& font = *_fonts.font();
    // Holds size by reference, so measuring after the fitting branch has changed size uses the new
    // value.
    const auto measure = [&font, &size](std::string_view piece) {
        return font.CalcTextSizeA(size, FLT_MAX, 0, piece.data(), piece.data() + piece.size()).x;
    };
    std::vector<TextWrap::Line> lines;
    std::vector<ImU32> colors;
    if (text.overflow() == Text::Overflow::Fit) {
        // One line in the label's colour, at the size that fits it.
        const Text::Line fitted = text.FitLine(r.width);
        _fonts.Require(fitted.text);
        // FitLine works in the label's units, so only the ratio carries over: a font size of 40
        // fitted down to 30 turns 60 pixels into 45.
        size *= fitted.fontSize / static_cast<float>(text.fontSize());
        const float fittedWidth = measure(fitted.text);
        lines.push_back({{{fitted.text, 0, fittedWidth}}, fittedWidth});
        colors.push_back(ToImGui(text.color() * text.tint(), alpha));
    } else {
        lines = TextWrap::Lines(text.runs(), width, measure);
        // One colour for each run, in the same order, because the pieces look theirs up by run
        // index.
        for (const TextRun& run : text.runs())
            colors.push_back(ToImGui(run.color.value_or(text.color()) * text.tint(), alpha));
    }
    const int alignment = static_cast<int>(text.alignment());
    // The alignments are numbered row by row: 5 gives vertical 1 and horizontal 2, which is middle
    // right.
    const int vertical = alignment / 3, horizontal = alignment % 3; // upper/middle/lower, left/centre/right
    const float blockHeight = size * static_cast<float>(lines.size());
    // With a height of 100 and a block of 40, the text starts 0, 30 or 60 below the top. A block
    // taller than its rectangle makes the difference negative; when centred it sticks out equally
    // at both ends.
    float y = topLeft.y + (height - blockHeight) * static_cast<float>(vertical) / 2;
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    // The caret's room, as Text::FitLine keeps it, is part of the line.
    const float caretRoom = text.caret() ? Text::CaretEms * size : 0;
    for (const TextWrap::Line& line : lines) {
        float x = topLeft.x + (width - line.width - caretRoom) * static_cast<float>(horizontal) / 2;
        for (const TextWrap::Piece& piece : line.pieces) {
            draw.AddText(&font, size, {x, y}, colors[piece.run], piece.text.c_str());
            x += piece.width;
        }
        // The address comparison picks out the last line, and x has by now moved past its last
        // piece.
        if (&line == &lines.back() && text.caret() && CaretShows())
            draw.AddRectFilled({x + 0.05f * size, y + 0.1f * size}, {x + 0.13f * size, y + 0.95f * size},
                               ToImGui(text.color() * text.tint(), alpha));
        y += size;
    }
}
