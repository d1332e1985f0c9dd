#include "game/ui/UIKillNotification.h"

#include "platform/ui/UIUtils.h"

namespace {
// The ribbon hides its full width behind the left edge and slides in to show its tip.
constexpr float HiddenX = -900;
constexpr float ShownX = -260;
// Below the time-left ribbon, with a small gap.
constexpr float LoweredY = -235;
constexpr float SlideDuration = 0.1f;
constexpr float HoldDuration = 0.8f;
} // namespace

void UIKillNotification::Awake() {
    references.Canvas->SetEnabled(false);
}

void UIKillNotification::Set(const std::string& killedName, const Color& killedColor) {
    references.KilledText->SetText(killedName);
    references.KilledText->SetColor(killedColor);
}

void UIKillNotification::Show() {
    _isDisplayed = true;
    _showSequence.Kill();
    const UITimerFeedback* timer = references.TimerFeedback.get();
    const float y = timer && timer->IsDisplayed() ? LoweredY : 0;
    RectTransform& popUp = *references.PopUpRect;
    popUp.SetAnchoredPosition({HiddenX, y});
    _showSequence = Sequence::Create()
                        .Append(UIUtils::AnchorPosX(popUp, ShownX, SlideDuration))
                        .AppendInterval(HoldDuration)
                        .Append(UIUtils::AnchorPosX(popUp, HiddenX, SlideDuration))
                        .OnComplete([this] { _isDisplayed = false; })
                        .SetTarget(*this);
    // Left enabled afterwards: the ribbon waits off screen for the next kill.
    references.Canvas->SetEnabled(true);
}

void UIKillNotification::TranslateY() {
    if (!_isDisplayed)
        return;
    _slideTween.Kill();
    _slideTween = UIUtils::AnchorPosY(*references.PopUpRect, LoweredY, SlideDuration).OnComplete([this] {
        references.Canvas->SetEnabled(false);
    });
}
