#pragma once
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

// A label fitted to one line stays inside its rectangle, and the rectangle inside `within`
// (the pill or row it belongs to), in screen pixels.
inline void ExpectFitsOnOneLine(const Text& text, const RectTransform& within) {
    const RectTransform& own = *text.GetComponent<RectTransform>();
    const Rect rect = own.rect();
    ASSERT_EQ(text.overflow(), Text::Overflow::Fit) << text.gameObject().name();
    const Text::Line line = text.FitLine(rect.width);
    const Vector2 size = TextMeasurer::Current().Measure(line.text, line.fontSize);
    EXPECT_LE(size.x, rect.width + 0.01f) << line.text;
    EXPECT_LE(line.fontSize, rect.height) << line.text;
    EXPECT_GE(line.fontSize, static_cast<float>(text.fontSize()) * Text::FitShrink - 0.01f) << line.text;
    const Rect shown = own.screenRect(), outer = within.screenRect();
    EXPECT_GE(shown.xMin(), outer.xMin() - 0.5f);
    EXPECT_LE(shown.xMax(), outer.xMax() + 0.5f);
    EXPECT_GE(shown.yMin(), outer.yMin() - 0.5f);
    EXPECT_LE(shown.yMax(), outer.yMax() + 0.5f);
}
