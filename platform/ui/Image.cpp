/*
 * Computes what an image shows of its rectangle. A filled image gets a span of fractions from its
 * fill amount and origin; a sliced one gets nine rectangles, each paired with its part of the
 * sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>

// Written so that NaN gives an empty bar.
void Image::SetFillAmount(float value) {
    _fillAmount = value > 0 ? std::min(value, 1.0f) : 0;
}

float Image::visibleFrom() const {
    if (_type != Type::Filled || _fillOrigin == FillOrigin::Left)
        return 0;
    // Filling from the right moves the left edge: an amount of 0.25 shows 0.75 to 1.
    return 1 - _fillAmount;
}

float Image::visibleTo() const {
    if (_type != Type::Filled || _fillOrigin == FillOrigin::Right)
        return 1;
    return _fillAmount;
}

std::array<Image::Patch, 9> Image::SlicedPatches(const Rect& rect) const {
    const float border = _sprite ? static_cast<float>(_sprite->border()) : 0;
    // Both borders of an axis share what the rectangle has when it is shorter than them.
    const float bx = std::min(border, rect.width / 2), by = std::min(border, rect.height / 2);
    const float xs[] = {rect.xMin(), rect.xMin() + bx, rect.xMax() - bx, rect.xMax()};
    // Listed downward to pair with vs, so ys[row + 1] is a piece's lower edge.
    const float ys[] = {rect.yMax(), rect.yMax() - by, rect.yMin() + by, rect.yMin()}; // top down
    const float bu = _sprite && _sprite->width() > 0 ? border / static_cast<float>(_sprite->width()) : 0;
    const float bv = _sprite && _sprite->height() > 0 ? border / static_cast<float>(_sprite->height()) : 0;
    const float us[] = {0, bu, 1 - bu, 1}, vs[] = {0, bv, 1 - bv, 1};
    std::array<Patch, 9> patches;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            patches[static_cast<size_t>(row * 3 + column)] = {
                Rect::MinMax(xs[column], ys[row + 1], xs[column + 1], ys[row]), us[column], vs[row],
                us[column + 1], vs[row + 1]};
    return patches;
}
