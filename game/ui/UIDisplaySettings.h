#pragma once
#include <optional>

#include "platform/input/SteeringKeys.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The settings panel's display page (full screen, vsync, edge smoothing, shadows, the
// interface's scale, the team colours: the skins' own or the colour-safe palette with
// marks), applied at once and kept in the profile, and its controls page: the
// keys listed, the steering letters rebound (press a direction, then the key). Works while
// the game is paused, as the pause panel opens it too.
class UIDisplaySettings final : public Component {
public:
    struct EditorReferences {
        Ref<GameObject> DisplayPopup;
        Ref<Text> FullscreenText;
        Ref<Text> VsyncText;
        Ref<Text> SmoothingText;
        Ref<Text> ShadowsText;
        Ref<Text> ScaleText;
        Ref<Text> ColoursText;
        Ref<GameObject> ControlsPopup;
        Ref<Text> DirectionTexts[SteeringKeys::DirectionCount];
    };
    static constexpr int ScaleStep = 10; // percent

    EditorReferences references;

    bool UpdatesWhilePaused() const override { return true; }

    void TriggerDisplay();
    void HideDisplay();
    void TriggerFullscreen();
    void TriggerVsync();
    void TriggerSmoothing();
    void TriggerShadows();
    void ScaleDown();
    void ScaleUp();
    void TriggerColours();
    void TriggerControls();
    void HideControls();
    void Rebind(SteeringKeys::Direction direction);

private:
    void Update() override;
    void ShowAll();
    void ShowControls();

    int _shownRevision = -1;
    std::optional<SteeringKeys::Direction> _rebinding; // waiting for its key
};
