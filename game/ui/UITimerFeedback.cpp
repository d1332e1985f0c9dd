/*
 * Shows the seconds left on a sliding ribbon. Pop picks the form by value: above 60 nothing, 60 to
 * 6 a brief pop, exactly 5 the start of the countdown, and below that new text on the ribbon
 * already in place. The slides share one sequence, killed before the next is built, so two never
 * pull at the ribbon together.
 */
#include "game/ui/UITimerFeedback.h"

#include <string>

#include "platform/ui/UIUtils.h"

namespace {
// Beyond a minute the clock on the HUD says enough.
constexpr int LongestPop = 60;
constexpr int CountDownStart = 5;
// The ribbon hides its full width behind the left edge and slides in to show its tip.
constexpr float HiddenX = -1145;
constexpr float ShownX = -550;
constexpr float SlideDuration = 0.1f;
constexpr float HoldDuration = 0.8f;

// The fixed zero suits a single digit: 5 gives "00:05", so seconds has to stay within 0 to 9.
std::string CountDownText(int seconds) {
    return "00:0" + std::to_string(seconds);
}
} // namespace

void UITimerFeedback::Awake() {
    references.Canvas->SetEnabled(false);
}

void UITimerFeedback::Pop(int secondsLeft) {
    if (secondsLeft > LongestPop)
        return;
    if (secondsLeft == CountDownStart)
        PopLastTen();
    else if (secondsLeft > CountDownStart)
        PopClassic(secondsLeft);
    else
        UpdateCountDown(secondsLeft);
    // At zero, Hide has just begun the slide out; the canvas stays on for it and goes off when it
    // ends.
    references.Canvas->SetEnabled(true);
}

void UITimerFeedback::PopClassic(int secondsLeft) {
    references.ClassicObject->SetActive(true);
    references.LastTenObject->SetActive(false);
    _isDisplayed = true;
    references.ClassicTimeText->SetText(std::to_string(secondsLeft) + "s");
    RectTransform& popUp = Restart();
    // In, hold and out take 0.1 + 0.8 + 0.1 = 1 second. The canvas stays enabled afterwards, with
    // the ribbon parked at HiddenX.
    _showSequence = Sequence::Create()
                        .Append(UIUtils::AnchorPosX(popUp, ShownX, SlideDuration))
                        .AppendInterval(HoldDuration)
                        .Append(UIUtils::AnchorPosX(popUp, HiddenX, SlideDuration))
                        .OnComplete([this] { _isDisplayed = false; })
                        .SetTarget(*this);
}

void UITimerFeedback::PopLastTen() {
    _isDisplayed = true;
    references.ClassicObject->SetActive(false);
    references.LastTenObject->SetActive(true);
    references.LastTenTimeText->SetText(CountDownText(CountDownStart));
    RectTransform& popUp = Restart();
    // It stays in until the count reaches zero.
    _showSequence =
        Sequence::Create().Append(UIUtils::AnchorPosX(popUp, ShownX, SlideDuration)).SetTarget(*this);
}

void UITimerFeedback::UpdateCountDown(int seconds) {
    references.LastTenTimeText->SetText(CountDownText(seconds));
    if (seconds == 0)
        Hide();
}

void UITimerFeedback::Hide() {
    _isDisplayed = false;
    _showSequence.Kill();
    // Starts from wherever the ribbon is; calling Restart here would make it jump out of view
    // instead of sliding.
    _showSequence = Sequence::Create()
                        .Append(UIUtils::AnchorPosX(*references.PopUpRect, HiddenX, SlideDuration))
                        .OnComplete([this] { references.Canvas->SetEnabled(false); })
                        .SetTarget(*this);
}

RectTransform& UITimerFeedback::Restart() {
    _showSequence.Kill();
    RectTransform& popUp = *references.PopUpRect;
    popUp.SetAnchoredPosition({HiddenX, 0});
    return popUp;
}
