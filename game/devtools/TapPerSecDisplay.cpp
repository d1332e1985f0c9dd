#include "game/devtools/TapPerSecDisplay.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {
constexpr float kWindowSeconds = 1;
constexpr float kTopMargin = 100; // pixels
const Color kLabelColor{0, 0, 0.5f, 1};
} // namespace

void TapPerSecDisplay::Update() {
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == Touch::Phase::Began)
            taps.push_back(Time::timeSinceLevelLoad);
    ForgetOldTaps();
    tapsPerSecond = static_cast<float>(taps.size());
}

// Removing by value while walking by index: the entry that slides into a removed slot
// waits for the next frame, so a burst of old taps drains over a few frames.
void TapPerSecDisplay::ForgetOldTaps() {
    const float oldest = Time::timeSinceLevelLoad - kWindowSeconds;
    for (size_t i = 0; i < taps.size(); ++i)
        if (const float tap = taps[i]; tap <= oldest)
            taps.erase(std::find(taps.begin(), taps.end(), tap));
}

void TapPerSecDisplay::LateUpdate() {
    Text* text = label.get();
    if (!text)
        return;
    if (auto* rect = text->GetComponent<RectTransform>()) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({0, -kTopMargin});
        rect->SetSizeDelta({static_cast<float>(Screen::width), static_cast<float>(Screen::height * 2 / 100)});
    }
    text->SetFontSize(Screen::height * 5 / 100);
    text->SetAlignment(Text::Alignment::UpperCenter);
    text->SetColor(kLabelColor);
    text->SetText(Format("TPS {0:0.0}", tapsPerSecond));
}
