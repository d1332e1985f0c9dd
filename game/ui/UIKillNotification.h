#pragma once
#include <string>

#include "game/ui/UITimerFeedback.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The pop-up that names the leader the player has just swallowed. It slides in from the
// left edge, lower when the time-left pop-up already holds that spot.
class UIKillNotification final : public Component {
public:
    struct EditorReferences {
        Ref<RectTransform> PopUpRect;
        Ref<Text> KilledText;
        Ref<::Canvas> Canvas;
        // The time-left pop-up this one makes room for; none means never lowered.
        Ref<UITimerFeedback> TimerFeedback;
    };

    EditorReferences references;

    bool IsDisplayed() const { return _isDisplayed; }
    void Set(const std::string& killedName, const Color& killedColor);
    void Show();
    void TranslateY();

private:
    void Awake() override;

    Sequence _showSequence;
    TweenHandle _slideTween;
    bool _isDisplayed = false;
};
