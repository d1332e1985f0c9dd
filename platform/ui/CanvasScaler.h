#pragma once
#include <optional>

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

// Scales the canvas on its object with the screen, so that a layout authored for the
// reference resolution keeps its proportions on other screens.
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    Vector2 referenceResolution{1242, 2208};
    // Used instead while the screen is wider than tall: a portrait layout matched to a
    // landscape window's height would draw its text a few pixels tall. Empty: none.
    std::optional<Vector2> landscapeReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 follows the width, 1 the height, between them a geometric blend (clamped to [0, 1]).
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    // Canvas units to pixels for the current screen. Variants measure the screen their own way.
    virtual float ScaleFactor() const;
    // The reference resolution for a screen of that size.
    Vector2 ReferenceFor(const Vector2& screenSize) const;

    // The scale for a screen of that size; 0 for an empty screen or reference, or an
    // unknown mode.
    static float ScaleFor(const Vector2& screenSize, const Vector2& reference, ScreenMatchMode mode,
                          float match);
};
