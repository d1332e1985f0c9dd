#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

// The developer tools' immediate interface: panels of buttons, fields and lists drawn over
// the scene each frame, the pointer and keys they leave to the scene, and lines drawn over
// it. The window draws it with Dear ImGui; positions are window points from the top left.
class DevUi {
public:
    enum class Key { Left, Right, Up, Down, W, A, S, D, Delete, Z, Y, C, V, P, G, Plus, Minus, Count };

    virtual ~DevUi() = default;

    // A panel at a place and size of its own; Begin's result tells whether it is open.
    virtual bool BeginPanel(const char* title, Vector2 position, Vector2 size) = 0;
    virtual void EndPanel() = 0;
    virtual bool Button(const char* label) = 0;
    virtual bool Selectable(const std::string& label, bool selected) = 0;
    virtual void Text(const std::string& text, const Color& color = Color{1, 1, 1, 1}) = 0;
    virtual void SameLine() = 0;
    virtual void Separator() = 0;
    // A number dragged or typed; true each frame it changes.
    virtual bool DragNumber(const char* label, float& value, float step, float min, float max) = 0;
    // A colour picked; true each frame it changes.
    virtual bool PickColor(const char* label, Color& color) = 0;
    // A line of text; true when Enter takes it.
    virtual bool TextField(const char* label, std::string& text) = 0;
    // True once the last field's change is over (the drag let go): edits of one drag merge.
    virtual bool LastEditEnded() const = 0;

    // The pointer and keys, when no panel has taken them.
    virtual bool PointerFree() const = 0;
    virtual bool KeysFree() const = 0;
    virtual Vector2 Pointer() const = 0;
    virtual bool PointerDown(int button) const = 0;
    virtual bool PointerPressed(int button) const = 0;
    virtual bool PointerReleased(int button) const = 0;
    virtual float Wheel() const = 0; // notches this frame, away from the user positive
    virtual bool KeyDown(Key key) const = 0;
    virtual bool KeyPressed(Key key) const = 0;
    virtual bool Control() const = 0;
    virtual bool Shift() const = 0;

    // Over the scene, under the panels.
    virtual void Line(Vector2 from, Vector2 to, const Color& color, float thickness) = 0;
    virtual void Frame(Vector2 min, Vector2 max, const Color& color, float thickness) = 0;
    virtual void Fill(Vector2 min, Vector2 max, const Color& color) = 0;
    virtual void Circle(Vector2 centre, float radius, const Color& color, float thickness) = 0;
    virtual void Label(Vector2 at, const std::string& text, const Color& color) = 0;
    virtual Vector2 ScreenSize() const = 0; // window points
};
