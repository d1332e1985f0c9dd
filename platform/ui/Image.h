#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

// A sprite (or a plain colour when there is none) stretched over the object's rectangle.
// A filled image shows only the fraction fillAmount of its width, from the fill origin.
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };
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

private:
    std::shared_ptr<const Sprite> _sprite;
    Type _type = Type::Simple;
    FillOrigin _fillOrigin = FillOrigin::Left;
    float _fillAmount = 1;
};
