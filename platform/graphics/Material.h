#pragma once
#include "platform/core/Color.h"
#include "platform/graphics/Shading.h"

// How a surface is drawn: its colour and whether it is see-through. Renderers
// hold materials by shared handle, so one material (the buildings', the transparent one)
// can be worn by many renderers; tinting a single renderer goes through its property block.
class Material {
public:
    Material() = default;
    explicit Material(const Color& color, bool transparent = false, Shading shading = Shading::Lit)
        : color(color), transparent(transparent), shading(shading) {}

    Color color{1, 1, 1, 1};
    // Drawn after the opaque meshes, blended by the colour's alpha.
    bool transparent = false;
    Shading shading = Shading::Lit;
};
