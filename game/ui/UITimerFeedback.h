#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The time-left pop-up: a ribbon that slides in from the left edge at a few moments of
// the match, then stays in to count the last five seconds down.
class UITimerFeedback final : public Component {
public:
    struct EditorReferences {
        Ref<RectTransform> PopUpRect;
        Ref<GameObject> ClassicObject;
        Ref<Text> ClassicTimeText;
        Ref<GameObject> LastTenObject;
        Ref<Text> LastTenTimeText;
        Ref<::Canvas> Canvas;
    };

    EditorReferences references;

    bool IsDisplayed() const { return _isDisplayed; }
    void Pop(int secondsLeft);
    void PopClassic(int secondsLeft);
    void PopLastTen();
    void UpdateCountDown(int seconds);
    void Hide();

private:
    void Awake() override;
    // Kills the running slide and puts the ribbon back behind the left edge.
    RectTransform& Restart();

    Sequence _showSequence;
    bool _isDisplayed = false;
};
