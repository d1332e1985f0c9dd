#pragma once
#include <optional>
#include <string>

#include "platform/core/Vector2.h"

class Camera;
class DevUi;
class EditorSession;
struct CommandResult;

// The city from above: where the camera hangs (pan with the arrows, WASD or a right drag;
// zoom with the wheel or + and -), the grid and the marks of spawn points, zones, points
// and the selection over the game's drawing, and the pointer's clicks and drags turned into
// the commands of the tool in hand.
class EditorView {
public:
    static constexpr float kLowest = 15;
    static constexpr float kHighest = 3000;

    float x = 0;
    float y = 0;
    float height = 260;
    std::string status; // what the last command said

    // Input and marks of one frame; the camera is where x, y and height put it.
    void Frame(DevUi& ui, EditorSession& session, const Camera& camera);
    // Runs a command as the tools do, its answer on the status line.
    CommandResult Run(EditorSession& session, const std::string& line);
    // The view framing a map of that side above the check's panel; `alone`: filling the
    // view edge to edge (the bundle's picture).
    void Frame(float mapSize, bool alone = false);

private:
    enum class Drag { None, Area, Move, Select, Pan };

    void Navigate(DevUi& ui, float seconds);
    void Keys(DevUi& ui, EditorSession& session);
    void Pointer(DevUi& ui, EditorSession& session, const Camera& camera);
    void Marks(DevUi& ui, const EditorSession& session, const Camera& camera) const;
    void Grid(DevUi& ui, const EditorSession& session, const Camera& camera) const;

    std::optional<Vector2> World(DevUi& ui, const Camera& camera, Vector2 pointer) const;
    Vector2 Screen(DevUi& ui, const Camera& camera, Vector2 world) const;
    static Vector2 Snapped(const EditorSession& session, Vector2 world);

    Drag _drag = Drag::None;
    Vector2 _from;        // where the drag began, on the map
    Vector2 _fromPointer; // and on the screen
};
