#include "platform/ui/Image.h"

#include <algorithm>

// Written so that NaN gives an empty bar.
void Image::SetFillAmount(float value) {
    _fillAmount = value > 0 ? std::min(value, 1.0f) : 0;
}

float Image::visibleFrom() const {
    if (_type == Type::Simple || _fillOrigin == FillOrigin::Left)
        return 0;
    return 1 - _fillAmount;
}

float Image::visibleTo() const {
    if (_type == Type::Simple || _fillOrigin == FillOrigin::Right)
        return 1;
    return _fillAmount;
}
