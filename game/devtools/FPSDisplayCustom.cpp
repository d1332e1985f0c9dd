#include "game/devtools/FPSDisplayCustom.h"

#include "platform/core/Format.h"
#include "platform/core/Time.h"

namespace {
// A tenth of each frame's change: steady enough to read, quick enough to follow a drop.
constexpr float kSmoothing = 0.1f;
} // namespace

void FPSDisplayCustom::Update() {
    deltaTime += (Time::unscaledDeltaTime - deltaTime) * kSmoothing;
    if (Text* text = TextFps.get(); text && deltaTime > 0)
        text->SetText(Format("{0:0.} fps", 1.0f / deltaTime));
}
