/*
 * Implements the DevUi interface with ImGui calls, holding no state but the text scale. Widgets
 * need an open panel, while the drawing and input calls can stand outside one.
 */
#pragma once
#include "platform/devui/DevUi.h"

// The developer tools' interface drawn with Dear ImGui, inside the window's ImGui frame.
class ImGuiDevUi final : public DevUi {
public:
    // The panels' text against the font atlas, which is built for the game's large type.
    explicit ImGuiDevUi(float fontScale) : _fontScale(fontScale) {}

    bool BeginPanel(const char* title, Vector2 position, Vector2 size) override;
    void EndPanel() override;
    bool Button(const char* label) override;
    bool Selectable(const std::string& label, bool selected) override;
    void Text(const std::string& text, const Color& color) override;
    void SameLine() override;
    void Separator() override;
    // Changes the value in place; the result says whether that happened in this frame.
    bool DragNumber(const char* label, float& value, float step, float min, float max) override;
    bool PickColor(const char* label, Color& color) override;
    bool TextField(const char* label, std::string& text) override;
    bool LastEditEnded() const override;

    // These two tell whether ImGui leaves the mouse and the keyboard to others. The queries below
    // answer either way, so ask here before acting on input outside the panels.
    bool PointerFree() const override;
    bool KeysFree() const override;
    Vector2 Pointer() const override;
    bool PointerDown(int button) const override;
    bool PointerPressed(int button) const override;
    bool PointerReleased(int button) const override;
    float Wheel() const override;
    bool KeyDown(Key key) const override;
    bool KeyPressed(Key key) const override;
    bool Control() const override;
    bool Shift() const override;

    // Drawing and Pointer share one coordinate system, so a shape placed at Pointer() appears
    // under the cursor.
    void Line(Vector2 from, Vector2 to, const Color& color, float thickness) override;
    void Frame(Vector2 min, Vector2 max, const Color& color, float thickness) override;
    void Fill(Vector2 min, Vector2 max, const Color& color) override;
    void Circle(Vector2 centre, float radius, const Color& color, float thickness) override;
    void Label(Vector2 at, const std::string& text, const Color& color) override;
    Vector2 ScreenSize() const override;

private:
    // Set once by the constructor; at 0.5, type of 40 pixels shows at 20.
    float _fontScale;
};
