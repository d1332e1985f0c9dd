#include "game/devtools/FPSDisplayCustom.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Time.h"

namespace {
// A tenth of each frame's change: steady enough to read, quick enough to follow a drop.
constexpr float kSmoothing = 0.1f;
} // namespace

// The window draws at the display's rate and steps the game at its own: the drawing's
// frame time when it is known, the step's where nothing draws; the steps' rate beneath.
void FPSDisplayCustom::Update() {
    const float frameTime = Time::drawDeltaTime > 0 ? Time::drawDeltaTime : Time::unscaledDeltaTime;
    deltaTime += (frameTime - deltaTime) * kSmoothing;
    Text* text = TextFps.get();
    if (!text || deltaTime <= 0)
        return;
    std::string shown = Format("{0:0.} fps", 1.0f / deltaTime);
    if (Time::stepsPerSecond > 0)
        shown += Format("\n{0:0.} sim/s", Time::stepsPerSecond);
    text->SetText(shown);
}
