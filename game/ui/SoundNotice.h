#pragma once
#include <string>

#include "game/content/UiLayout.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"
#include "platform/ui/Text.h"

// A line low in the middle of the screen for a moment, telling the new state of what a key
// just switched (M the music, N the sound effects): over every screen, the pause panel's too.
class SoundNotice final : public SceneSingleton<SoundNotice> {
public:
    static constexpr float kShownSeconds = 1.5f;

    static SoundNotice& Build(const UiLayout::Scaler& scaler);
    // The text of a translation key; a second notice replaces the first.
    void Show(const std::string& key);

private:
    void Update() override;

    Ref<GameObject> _line;
    Ref<Text> _text;
    float _left = 0;
};
