#pragma once
#include "platform/graphics/DrawList.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/PixelSpace.h"

// Draws what floats over the 3D scene and under the interface: the floating world texts,
// facing the camera and sized by their distance, and the on-screen sticks.
class OverlayPainter {
public:
    explicit OverlayPainter(FontAtlas& fonts) : _fonts(fonts) {}

    // The texts go under the interface, the sticks over it.
    void PaintTexts(const DrawList& list, const PixelSpace& space);
    void PaintSticks(const DrawList& list, const PixelSpace& space);

private:
    void PaintText(const DrawList::Text& text, const DrawList& list, const PixelSpace& space);

    FontAtlas& _fonts;
};
