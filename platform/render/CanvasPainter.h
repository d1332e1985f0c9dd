#pragma once
#include "platform/render/FontAtlas.h"
#include "platform/render/PixelSpace.h"
#include "platform/render/SpriteTextures.h"
#include "platform/ui/ResolvedRect.h"

class GameObject;
class Image;
class Text;

// Draws the interface: every live root canvas in drawing order, its images and texts in
// hierarchy order, through ImGui's draw lists, with the canvas groups' alpha, clipped to
// the rectangles of the masks above them.
class CanvasPainter {
public:
    explicit CanvasPainter(FontAtlas& fonts) : _fonts(fonts) {}

    void Paint(const PixelSpace& space);

private:
    void Visit(const GameObject& object, const ResolvedRect& parent, float alpha, bool isRoot);
    void VisitChildren(const GameObject& object, const ResolvedRect& here, float alpha);
    void PaintImage(const Image& image, const ResolvedRect& where, float alpha);
    void PaintSliced(const Image& image, const ResolvedRect& where, ImU32 color);
    void PaintText(const Text& text, const ResolvedRect& where, float alpha);

    FontAtlas& _fonts;
    SpriteTextures _textures;
    PixelSpace _space;
};
