#pragma once
#include <optional>

#include "platform/core/Color.h"

// Per-renderer overrides of material properties, so that thousands of renderers can share
// one material and still each have their own colour, which the renderer draws in place of
// the material's.
class MaterialPropertyBlock {
public:
    void SetColor(const Color& color) { _color = color; }
    // The colour set, or transparent black when none is.
    Color GetColor() const { return _color.value_or(Color{0, 0, 0, 0}); }
    bool HasColor() const { return _color.has_value(); }
    void Clear() { _color.reset(); }
    bool isEmpty() const { return !_color; }

private:
    std::optional<Color> _color;
};
