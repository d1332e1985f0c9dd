/*
 * Carries the developer tools' drawing and input calls over to Dear ImGui. Widgets go into the
 * panel that is open between BeginPanel and EndPanel; lines, shapes and labels go to the
 * background list instead, beneath the panels. Coordinates reach ImGui unconverted, so they are
 * its own, with y growing downward. Input is read from ImGui's state for the current frame, so the
 * calls belong inside one.
 */
#include "platform/render/ImGuiDevUi.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

namespace {
ImVec2 Im(Vector2 v) {
    return {v.x, v.y};
}

ImU32 Packed(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// ImGui 1.86 reads keys by the SDL backend's indices: scan codes.
int ScanCode(DevUi::Key key) {
    using Key = DevUi::Key;
    switch (key) {
    case Key::Left:
        return SDL_SCANCODE_LEFT;
    case Key::Right:
        return SDL_SCANCODE_RIGHT;
    case Key::Up:
        return SDL_SCANCODE_UP;
    case Key::Down:
        return SDL_SCANCODE_DOWN;
    // Scan codes stand for places on the keyboard, not for letters: on an AZERTY layout this is
    // the key that types Z.
    case Key::W:
        return SDL_SCANCODE_W;
    case Key::A:
        return SDL_SCANCODE_A;
    case Key::S:
        return SDL_SCANCODE_S;
    case Key::D:
        return SDL_SCANCODE_D;
    case Key::Delete:
        return SDL_SCANCODE_DELETE;
    case Key::Z:
        return SDL_SCANCODE_Z;
    case Key::Y:
        return SDL_SCANCODE_Y;
    case Key::C:
        return SDL_SCANCODE_C;
    case Key::V:
        return SDL_SCANCODE_V;
    case Key::P:
        return SDL_SCANCODE_P;
    case Key::G:
        return SDL_SCANCODE_G;
    // On a US layout plus shares its key with the equals sign, so Shift is not needed. The
    // keypad's plus is a different scan code and does not count.
    case Key::Plus:
        return SDL_SCANCODE_EQUALS;
    case Key::Minus:
        return SDL_SCANCODE_MINUS;
    // Named here in place of a default case, so that a compiler's switch warning can point out a
    // new key without a mapping.
    case Key::Count:
        break;
    }
    return SDL_SCANCODE_UNKNOWN;
}
} // namespace

// Position and size are imposed on every frame. A false result means ImGui finds nothing of the
// panel to draw, but EndPanel must still follow, because each Begin needs its End.
bool ImGuiDevUi::BeginPanel(const char* title, Vector2 position, Vector2 size) {
    ImGui::SetNextWindowPos(Im(position), ImGuiCond_Always);
    ImGui::SetNextWindowSize(Im(size), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.88f);
    const bool open = ImGui::Begin(title, nullptr,
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    // Acts on the current window, so it has to come after Begin.
    ImGui::SetWindowFontScale(_fontScale);
    return open;
}

void ImGuiDevUi::EndPanel() {
    ImGui::End();
}

bool ImGuiDevUi::Button(const char* label) {
    return ImGui::Button(label);
}

// ImGui also takes the label as the row's identity, so equal labels in one panel clash unless they
// differ after a ## mark.
bool ImGuiDevUi::Selectable(const std::string& label, bool selected) {
    return ImGui::Selectable(label.c_str(), selected);
}

void ImGuiDevUi::Text(const std::string& text, const Color& color) {
    ImGui::PushStyleColor(ImGuiCol_Text, Packed(color));
    // The text is passed as an argument and not as the format, so a percent sign in it is printed
    // as it stands.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
}

void ImGuiDevUi::SameLine() {
    ImGui::SameLine();
}

void ImGuiDevUi::Separator() {
    ImGui::Separator();
}

bool ImGuiDevUi::DragNumber(const char* label, float& value, float step, float min, float max) {
    // Without the clamp flag only dragging would respect the limits; a number typed in after a
    // Ctrl+click could lie outside them.
    return ImGui::DragFloat(label, &value, step, min, max, "%.2f", ImGuiSliderFlags_AlwaysClamp);
}

bool ImGuiDevUi::PickColor(const char* label, Color& color) {
    float rgb[3] = {color.r, color.g, color.b};
    if (!ImGui::ColorEdit3(label, rgb, ImGuiColorEditFlags_NoInputs))
        return false;
    // The editor knows only red, green and blue, so the alpha is put back as it was.
    color = {rgb[0], rgb[1], rgb[2], color.a};
    return true;
}

bool ImGuiDevUi::TextField(const char* label, std::string& text) {
    // Returns true on Enter, though the string already follows the typing before that.
    return ImGui::InputText(label, &text, ImGuiInputTextFlags_EnterReturnsTrue);
}

bool ImGuiDevUi::LastEditEnded() const {
    // Refers to the widget submitted last, so ask straight after it. A drag over many frames is
    // reported once, when it is let go.
    return ImGui::IsItemDeactivatedAfterEdit();
}

bool ImGuiDevUi::PointerFree() const {
    return !ImGui::GetIO().WantCaptureMouse;
}

bool ImGuiDevUi::KeysFree() const {
    return !ImGui::GetIO().WantCaptureKeyboard && !ImGui::GetIO().WantTextInput;
}

Vector2 ImGuiDevUi::Pointer() const {
    const ImVec2 at = ImGui::GetIO().MousePos;
    return {at.x, at.y};
}

bool ImGuiDevUi::PointerDown(int button) const {
    return ImGui::IsMouseDown(button);
}

bool ImGuiDevUi::PointerPressed(int button) const {
    return ImGui::IsMouseClicked(button);
}

bool ImGuiDevUi::PointerReleased(int button) const {
    return ImGui::IsMouseReleased(button);
}

float ImGuiDevUi::Wheel() const {
    return ImGui::GetIO().MouseWheel;
}

bool ImGuiDevUi::KeyDown(Key key) const {
    return ImGui::IsKeyDown(ScanCode(key));
}

bool ImGuiDevUi::KeyPressed(Key key) const {
    // The false turns key repeat off, so a held key counts as one press.
    return ImGui::IsKeyPressed(ScanCode(key), false);
}

bool ImGuiDevUi::Control() const {
    return ImGui::GetIO().KeyCtrl;
}

bool ImGuiDevUi::Shift() const {
    return ImGui::GetIO().KeyShift;
}

void ImGuiDevUi::Line(Vector2 from, Vector2 to, const Color& color, float thickness) {
    ImGui::GetBackgroundDrawList()->AddLine(Im(from), Im(to), Packed(color), thickness);
}

void ImGuiDevUi::Frame(Vector2 min, Vector2 max, const Color& color, float thickness) {
    ImGui::GetBackgroundDrawList()->AddRect(Im(min), Im(max), Packed(color), 0, 0, thickness);
}

void ImGuiDevUi::Fill(Vector2 min, Vector2 max, const Color& color) {
    ImGui::GetBackgroundDrawList()->AddRectFilled(Im(min), Im(max), Packed(color));
}

// The range test is negated so that a NaN radius, which fails both comparisons, is turned away as
// well.
void ImGuiDevUi::Circle(Vector2 centre, float radius, const Color& color, float thickness) {
    // ImGui sizes its segment table by the radius: one beyond reason must not reach it.
    if (!(radius > 0 && radius < 1e5f) || !std::isfinite(centre.x) || !std::isfinite(centre.y))
        return;
    // A segment count of 0 lets ImGui choose one to suit the radius.
    ImGui::GetBackgroundDrawList()->AddCircle(Im(centre), radius, Packed(color), 0, thickness);
}

void ImGuiDevUi::Label(Vector2 at, const std::string& text, const Color& color) {
    // A null font stands for ImGui's current one. The background list has no panel's font scale,
    // so the factor is multiplied in by hand.
    ImGui::GetBackgroundDrawList()->AddText(nullptr, ImGui::GetFontSize() * _fontScale, Im(at), Packed(color),
                                            text.c_str());
}

Vector2 ImGuiDevUi::ScreenSize() const {
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}
