/*
 * Helpers for the interface: a pointer test, letterboxing, countdown text, tweens of single values
 * and the sizing of scroll areas. Each tween helper reads the value through one lambda, writes it
 * through another and binds the tween to its object with SetTarget. The two sizing helpers set a
 * height only when it differs from the present one, so repeated calls leave a settled layout
 * alone.
 */
#include "platform/ui/UIUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"

bool UIUtils::IsPointerOverUIObject(const Vector3& mousePosition) {
    return EventSystem::IsPointerOverUIObject({mousePosition.x, mousePosition.y});
}

void UIUtils::ForceRatio(std::span<Rect* const> cameras, float width, float height) {
    if (Screen::height <= 0 || height <= 0)
        return;
    const float screenRatio = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    const float targetRatio = width / height;
    // A screen that is wide enough leaves the rectangles as they are; a band set earlier is not
    // undone here.
    if (screenRatio >= targetRatio)
        return;
    // The viewport is in fractions of the screen. A 1000 by 2000 screen has ratio 0.5; for a 1:1
    // target the band is 0.5 high and starts at 0.25.
    const float band = screenRatio / targetRatio;
    const Rect viewport{0, (1 - band) * 0.5f, 1, band};
    for (Rect* camera : cameras)
        *camera = viewport;
}

std::string UIUtils::GetCountDownText(float time) {
    // A clock that has run past zero reads as finished, not as negative digits.
    const float clamped = std::max(0.0f, time);
    // Fractions are dropped: 125.9 gives 5 seconds here and 2 minutes below, while 0.9 gives 0 for
    // both and ends as the empty string.
    const int sec = std::min(Mathf::FloorToInt(std::fmod(clamped, 60.0f)), 59);
    const int min = Mathf::FloorToInt(clamped / 60);
    if (min > 0)
        return Format("{0} : {1:00}", min, sec);
    if (sec == 0)
        return "";
    return Format("{0:00}", sec);
}

TweenHandle UIUtils::AnchorPosX(RectTransform& rect, float endValue, float duration) {
    // The lambdas keep this bare pointer after the call returns, which relies on SetTarget to end
    // the tween with the rectangle.
    RectTransform* const r = &rect;
    return Tween::To([r] { return r->anchoredPosition().x; },
                     [r](const float& x) {
                         // y is read afresh at each step, so an AnchorPosY tween can run on the
                         // same rectangle at the same time.
                         r->SetAnchoredPosition({x, r->anchoredPosition().y});
                     },
                     endValue, duration)
        .SetTarget(rect);
}

TweenHandle UIUtils::AnchorPosY(RectTransform& rect, float endValue, float duration) {
    RectTransform* const r = &rect;
    return Tween::To([r] { return r->anchoredPosition().y; },
                     [r](const float& y) {
                         r->SetAnchoredPosition({r->anchoredPosition().x, y});
                     },
                     endValue, duration)
        .SetTarget(rect);
}

TweenHandle UIUtils::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* const g = &graphic;
    return Tween::To([g] { return g->color().a; },
                     [g](const float& a) {
                         // Reading the whole colour at each step keeps changes made to red, green
                         // or blue while the fade runs.
                         Color color = g->color();
                         color.a = a;
                         g->SetColor(color);
                     },
                     alpha, duration)
        .SetTarget(graphic);
}

TweenHandle UIUtils::Fill(Image& image, float fillAmount, float duration) {
    Image* const i = &image;
    return Tween::To([i] { return i->fillAmount(); }, [i](const float& fill) { i->SetFillAmount(fill); },
                     fillAmount, duration)
        .SetTarget(image);
}

void UIUtils::FitToColumn(RectTransform& content, const RectTransform& column, float margin) {
    const float height = column.rect().height + margin;
    if (content.rect().height != height)
        content.SetSizeDelta({content.sizeDelta().x, height});
}

void UIUtils::FitWholeRows(const RectTransform& content, float lead, float pitch, float gap) {
    Transform* viewport = content.transform().parent();
    Transform* area = viewport ? viewport->parent() : nullptr;
    auto* viewportRect = viewport ? viewport->gameObject().GetComponent<RectTransform>() : nullptr;
    const auto* areaRect = area ? area->gameObject().GetComponent<RectTransform>() : nullptr;
    // Without both ancestors and their rectangles, or with no row height to divide by, nothing
    // changes, the wheel step included.
    if (!viewportRect || !areaRect || pitch <= 0)
        return;
    if (auto* scroll = viewport->gameObject().GetComponent<ScrollRect>())
        scroll->wheelStep = pitch;
    // The last row needs only half its gap, so half a gap is added to the space before dividing.
    // With an area of 500, a lead of 20, a pitch of 100 and a gap of 10, 485 / 100 gives 4 rows
    // and a height of 20 + 400 - 5 = 415.
    const float rows = std::max(1.0f, std::floor((areaRect->rect().height - lead + gap / 2) / pitch));
    const float height = lead + rows * pitch - gap / 2;
    if (viewportRect->rect().height != height)
        viewportRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}
