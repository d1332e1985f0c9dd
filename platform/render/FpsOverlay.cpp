/*
 * Adds up drawing time, drawings and steps until at least half a second has gathered, then works
 * out the averages and starts again. Paint shows the latest averages, which are 0 until the first
 * half second is over.
 */
#include "platform/render/FpsOverlay.h"

#include <imgui.h>

void FpsOverlay::Tick(float frameSeconds, int steps) {
    _accumulated += frameSeconds;
    ++_frames;
    _steps += steps;
    if (_accumulated < 0.5f)
        return;
    // 30 drawings in 0.5 s give 60 fps and 16.7 ms each. _frames is at least 1 here, so the last
    // division is sound.
    _fps = static_cast<float>(_frames) / _accumulated;
    _stepRate = static_cast<float>(_steps) / _accumulated;
    _milliseconds = 1000 * _accumulated / static_cast<float>(_frames);
    _accumulated = 0;
    _frames = 0;
    _steps = 0;
}

void FpsOverlay::Paint(int drawCalls, int instances) const {
    if (!visible)
        return;
    ImGui::SetNextWindowPos({8, 8});
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("fps", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::SetWindowFontScale(0.5f);
    ImGui::Text("%.0f fps  %.1f ms", static_cast<double>(_fps), static_cast<double>(_milliseconds));
    ImGui::Text("%.0f steps a second", static_cast<double>(_stepRate));
    ImGui::Text("%d draw calls  %d instances", drawCalls, instances);
    ImGui::End();
}
