#include "game/devtools/TapPerSecDisplay.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {
constexpr float kWindowSeconds = 1;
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
    if (Text* text = label.get())
        text->SetText(Format("TPS {0:0.0}", tapsPerSecond));
}
