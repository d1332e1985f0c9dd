#pragma once
#include <span>
#include <string>

#include "platform/core/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Rect.h"

class Graphic;
class Image;
class RectTransform;

// Stateless helpers for interface code.
class UIUtils {
public:
    // Whether a press at that screen pixel (z ignored) would land on the interface.
    static bool IsPointerOverUIObject(const Vector3& mousePosition);
    // Letterboxes to the aspect width:height when the screen is narrower than that: every
    // viewport becomes the same centred full-width band. Our cameras draw over the whole
    // screen and hold no viewport of their own, so the caller hands in the rectangles.
    static void ForceRatio(std::span<Rect* const> cameras, float width, float height);
    // "2 : 05", "45", "07"; the empty string once the time is under a second.
    static std::string GetCountDownText(float time);

    // Slides of an anchored position; the tweens die with the rectangle.
    static TweenHandle AnchorPosX(RectTransform& rect, float endValue, float duration);
    static TweenHandle AnchorPosY(RectTransform& rect, float endValue, float duration);
    // The colour's alpha and an image's fill; the tweens die with their graphic.
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fill(Image& image, float fillAmount, float duration);
    // Keeps a scrolled content as tall as the column it holds and a margin, so that it scrolls
    // to the column's end however many entries the column holds.
    static void FitToColumn(RectTransform& content, const RectTransform& column, float margin);
    // Makes the viewport of a scrolled content (its parent) as tall as the space above the first
    // row (`lead`, at least half a gap) and the whole rows, each `pitch` tall with the `gap`
    // under it, that the viewport's own parent holds (one at least), ending half a gap under the
    // last: at rest no row shows cut, nor the edge of the next. A notch of the mouse wheel
    // scrolls a row.
    static void FitWholeRows(const RectTransform& content, float lead, float pitch, float gap);
};
