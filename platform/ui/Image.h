#pragma once
#include <array>
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

// A sprite (or a plain colour when there is none) stretched over the object's rectangle.
// A filled image shows only the fraction fillAmount of its width, from the fill origin.
// A sliced image keeps its sprite's border at one unit of the rectangle a pixel (less when
// the rectangle is too small for it), so that a panel's corners keep their radius, and
// stretches the rest.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // A piece of the rectangle and the part of the sprite drawn on it: u to the right and
    // v downward, 0..1 across the sprite, as pictures store their rows.
    struct Patch {
        Rect rect;
        float u0, v0, u1, v1;
    };
    enum class FillOrigin { Left, Right };

    Image() : Graphic(true) {}

    const std::shared_ptr<const Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value) { _sprite = std::move(value); }
    Type type() const { return _type; }
    void SetType(Type value) { _type = value; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin value) { _fillOrigin = value; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float value);

    // The part of the rectangle shown, as fractions of its width: [from, to].
    float visibleFrom() const;
    float visibleTo() const;
    // A sliced image's nine pieces over `rect` (in the rectangle's space), from the top
    // left row by row; empty pieces are left in.
    std::array<Patch, 9> SlicedPatches(const Rect& rect) const;

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
};
