/*
 * Works out how many pixels a canvas unit covers. ScaleFactor picks a reference for the current
 * screen through ReferenceFor and has ScaleFor compare the two sizes. The player's interface
 * factor is multiplied in last, so a direct call to ScaleFor does not include it.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Display.h"
#include "platform/ui/Screen.h"

float CanvasScaler::ScaleFactor() const {
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    return ScaleFor(screen, ReferenceFor(screen), screenMatchMode, matchWidthOrHeight) *
           Display::InterfaceFactor();
}

Vector2 CanvasScaler::ReferenceFor(const Vector2& screenSize) const {
    return screenSize.x > screenSize.y && landscapeReferenceResolution ? *landscapeReferenceResolution
                                                                       : referenceResolution;
}

float CanvasScaler::ScaleFor(const Vector2& screenSize, const Vector2& reference, ScreenMatchMode mode,
                             float match) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 0;
    const float byWidth = screenSize.x / reference.x;
    const float byHeight = screenSize.y / reference.y;
    switch (mode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        const float weight = std::clamp(match, 0.0f, 1.0f);
        // Mixing logarithms makes the blend geometric: ratios 2 and 0.5 at weight 0.5 give logs 1
        // and -1, hence 0 and a scale of 1, not the 1.25 of a plain average.
        const float logScale = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * weight;
        return std::exp2(logScale);
    }
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    }
    return 0;
}
