/*
 * Turns one frame of keys and pointer into camera moves and editor commands, then draws the grid
 * and marks over the map. Changes to the map go out as command lines through Run, which keeps the
 * answer for the status line; the view itself holds just the camera's place and the drag in
 * progress. World and Screen convert between pointer positions and the ground at z 0, and the rest
 * relies on the two being each other's inverse. A drag lives across frames: it starts at a press,
 * draws its outline while held, and runs its command at the release.
 */
#include "game/editor/EditorView.h"

#include <algorithm>
#include <cmath>

#include "game/editor/EditorCommands.h"
#include "game/editor/EditorSession.h"
#include "platform/core/Format.h"
#include "platform/devui/DevUi.h"
#include "platform/graphics/Camera.h"

namespace {
using Json = MapDocument::Json;
using Key = DevUi::Key;

const Color kGridLine{1, 1, 1, 0.16f};
const Color kEdge{1, 1, 1, 0.7f};
const Color kSpawn{0.95f, 0.25f, 0.3f, 1};
const Color kZone{0.3f, 0.75f, 1, 1};
const Color kPoint{1, 0.85f, 0.2f, 1};
const Color kSelected{1, 1, 0.2f, 1};
const Color kDragging{1, 1, 1, 0.8f};
// Pointer travel below this is a click, not a drag.
constexpr float kClickPoints = 4;
// How near a click must come to a point object, on the map.
constexpr float kPickReach = 3;

// A missing or non-numeric member reads as 0, so a map that fails its check can still be drawn and
// clicked.
float Get(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : 0.0f;
}

// The extent of an object on the map: half its sides (points: none).
Vector2 HalfSize(const Json& object) {
    if (object.contains("sizeX"))
        return {Get(object, "sizeX") / 2, Get(object, "sizeY") / 2};
    if (object.contains("size"))
        return {Get(object, "size") / 2, Get(object, "size") / 2};
    // A radius is already half the extent, so it is not halved like the sides.
    if (object.contains("radius"))
        return {Get(object, "radius"), Get(object, "radius")};
    return {};
}

std::string Number(float value) {
    return Format("{0:0.##}", value);
}

// The topmost object under a point of the map, last drawn first.
std::optional<MapObjectRef> Pick(const EditorSession& session, Vector2 at) {
    const Json& json = session.document().json();
    const auto kinds = MapObjectKind::All();
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        const auto list = json.find(kind->section);
        if (list == json.end() || !list->is_array())
            continue;
        // The index is unsigned: testing before the decrement visits 0 and then stops without
        // wrapping.
        for (std::size_t i = list->size(); i-- > 0;) {
            const Json& object = (*list)[i];
            const Vector2 half = HalfSize(object);
            // Each axis reaches at least kPickReach: an object 4 wide has a half side of 2 but is
            // hit up to 3 away. Round objects are tested by their bounding square too.
            const float reachX = std::max(half.x, kPickReach), reachY = std::max(half.y, kPickReach);
            if (std::fabs(at.x - Get(object, "x")) <= reachX && std::fabs(at.y - Get(object, "y")) <= reachY)
                return MapObjectRef{std::string(kind->section), static_cast<int>(i)};
        }
    }
    return std::nullopt;
}
} // namespace

CommandResult EditorView::Run(EditorSession& session, const std::string& line) {
    CommandResult result = EditorCommands::Run(session, line);
    // Keeps the first line of the answer; with no line break, find gives npos and the whole
    // message stays.
    status = result.message.substr(0, result.message.find('\n'));
    if (!result.ok)
        status = "refused: " + status;
    return result;
}

void EditorView::Frame(float mapSize, bool alone) {
    // The camera's 60 degrees show 1.15 times its height from top to bottom.
    x = 0;
    // Looking below the centre leaves room under the map. A side of 500 gives y -60 and height
    // 600, which shows 690 from top to bottom: -405 to 285, so 155 free below the map and 35
    // above. Alone, 0.87 times 1.15 is about 1, so the map just fills the view.
    y = alone ? 0 : -mapSize * 0.12f;
    height = std::clamp(mapSize * (alone ? 0.87f : 1.2f), kLowest, kHighest);
}

void EditorView::Frame(DevUi& ui, EditorSession& session, const Camera& camera) {
    // A fixed sixtieth of a second per call: panning advances by frames, not by measured time.
    Navigate(ui, 1.0f / 60);
    Keys(ui, session);
    Pointer(ui, session, camera);
    Grid(ui, session, camera);
    Marks(ui, session, camera);
}

void EditorView::Navigate(DevUi& ui, float seconds) {
    if (ui.KeysFree() && !ui.Control()) {
        // The step grows with the height, so a held key crosses the same share of the view at any
        // zoom: 260 high, about 4.3 units a frame. Opposite keys cancel out.
        const float step = height * seconds;
        x += step * (static_cast<float>(ui.KeyDown(Key::Right) || ui.KeyDown(Key::D)) -
                     static_cast<float>(ui.KeyDown(Key::Left) || ui.KeyDown(Key::A)));
        y += step * (static_cast<float>(ui.KeyDown(Key::Up) || ui.KeyDown(Key::W)) -
                     static_cast<float>(ui.KeyDown(Key::Down) || ui.KeyDown(Key::S)));
        if (ui.KeyPressed(Key::Plus))
            height /= 1.25f;
        if (ui.KeyPressed(Key::Minus))
            height *= 1.25f;
    }
    if (ui.PointerFree() && ui.Wheel() != 0)
        height *= std::pow(0.88f, ui.Wheel());
    height = std::clamp(height, kLowest, kHighest);
}

void EditorView::Keys(DevUi& ui, EditorSession& session) {
    if (!ui.KeysFree())
        return;
    // Tested before Control, so Delete works with or without it.
    if (ui.KeyPressed(Key::Delete))
        Run(session, "delete");
    if (!ui.Control()) {
        if (ui.KeyPressed(Key::P))
            Run(session, "play");
        return;
    }
    if (ui.KeyPressed(Key::Z))
        Run(session, ui.Shift() ? "redo" : "undo");
    if (ui.KeyPressed(Key::Y))
        Run(session, "redo");
    if (ui.KeyPressed(Key::C))
        Run(session, "copy");
    // Grid 5 sends "paste 20 -20"; with the grid off, or finer than 1, the step counts as 1 and it
    // sends "paste 4 -4".
    if (ui.KeyPressed(Key::V))
        Run(session, "paste " + Number(std::max(session.grid, 1.0f) * 4) + " " +
                         Number(-std::max(session.grid, 1.0f) * 4));
}

void EditorView::Pointer(DevUi& ui, EditorSession& session, const Camera& camera) {
    const Vector2 pointer = ui.Pointer();
    const std::optional<Vector2> here = World(ui, camera, pointer);
    // Handled before the test for a missing ground point, so that letting go ends the pan wherever
    // the pointer is. _from stays the point first grabbed: if x 100 was grabbed and 90 is now
    // under the pointer, the camera moves 10 to the right.
    if (_drag == Drag::Pan) {
        if (!ui.PointerDown(1)) {
            _drag = Drag::None;
        } else if (here) {
            // The map point under the pointer stays under it.
            x += _from.x - here->x;
            y += _from.y - here->y;
        }
        return;
    }
    // Off the ground a left drag is neither drawn nor ended; it waits until the pointer meets the
    // ground again.
    if (!here)
        return;
    const std::string& tool = session.tool;
    if (ui.PointerFree() && ui.PointerPressed(1)) {
        _drag = Drag::Pan;
        _from = *here;
        return;
    }
    if (ui.PointerFree() && ui.PointerPressed(0) && _drag == Drag::None) {
        _fromPointer = pointer;
        _from = Snapped(session, *here);
        if (tool == "building" || tool == "park" || tool == "street") {
            _drag = Drag::Area;
        } else if (tool == "select") {
            // Picks with the unsnapped point: at grid 10, a click right on a point object at x 14
            // would snap to 10, beyond its reach of 3.
            const std::optional<MapObjectRef> picked = Pick(session, *here);
            const auto& selected = session.selection();
            // An object already selected is grabbed without a new select command, which keeps the
            // rest of the selection for the move.
            if (picked && std::ranges::find(selected, *picked) != selected.end()) {
                _drag = Drag::Move;
            } else if (picked) {
                Run(session, std::string(ui.Shift() ? "select-add " : "select ") + picked->section + " " +
                                 std::to_string(picked->index));
                _drag = Drag::Move;
            } else {
                _drag = Drag::Select;
            }
        } else if (const MapObjectKind* kind = MapObjectKind::ByTool(tool)) {
            // Other placing tools act at the press and start no drag.
            Run(session, "add " + std::string(kind->tool) + " " + Number(_from.x) + " " + Number(_from.y));
        }
    }
    if (_drag == Drag::None)
        return;
    const Vector2 to = Snapped(session, *here);
    // The sum of both axes, in screen points: 2 across and 3 down is a drag, 2 and 2 a click. It
    // is measured from the press each frame, so returning to the start makes it a click again.
    const bool moved =
        std::fabs(pointer.x - _fromPointer.x) + std::fabs(pointer.y - _fromPointer.y) > kClickPoints;
    // A selection box ends at the bare pointer, as its command does; areas and moves end on the
    // grid.
    const Vector2 a = Screen(ui, camera, _from),
                  b = Screen(ui, camera, tool == "select" && _drag == Drag::Select ? *here : to);
    if (_drag != Drag::Move && moved)
        ui.Frame({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)},
                 kDragging, 1.5f);
    if (_drag == Drag::Move && moved)
        ui.Line(a, b, kDragging, 1.5f);
    if (ui.PointerDown(0))
        return;
    const Drag drag = _drag;
    _drag = Drag::None;
    // Without travel an area adds nothing, a move leaves just the selection made at the press, and
    // a press on empty ground clears the selection. A move is the difference of two snapped
    // points, so it goes by whole grid steps.
    if (drag == Drag::Area && moved)
        Run(session, "add " + tool + " " + Number(_from.x) + " " + Number(_from.y) + " " + Number(to.x) +
                         " " + Number(to.y));
    else if (drag == Drag::Move && moved)
        Run(session, "move " + Number(to.x - _from.x) + " " + Number(to.y - _from.y));
    else if (drag == Drag::Select)
        Run(session, moved ? "select-rect " + Number(_from.x) + " " + Number(_from.y) + " " +
                                 Number(here->x) + " " + Number(here->y)
                           : "select-none");
}

void EditorView::Grid(DevUi& ui, const EditorSession& session, const Camera& camera) const {
    const float half = session.document().size() / 2;
    const Vector2 low = Screen(ui, camera, {-half, -half}), high = Screen(ui, camera, {half, half});
    // Screen y runs downwards, so the map's high corner gives the top edge.
    ui.Frame({low.x, high.y}, {high.x, low.y}, kEdge, 2);
    if (session.grid <= 0)
        return;
    // Lines at the grid step, or at a multiple of it when they would crowd.
    float step = session.grid;
    const float pointsPerUnit = std::fabs(high.x - low.x) / std::max(2 * half, 1.0f);
    // Grid 1 at half a point per unit goes 1, 5, 25, where lines stand 12.5 points apart.
    // Multiples of 5 keep each drawn line on the real grid.
    while (step * pointsPerUnit < 12)
        step *= 5;
    // Starts at the first multiple of the step inside the edge, so that a line runs through 0:
    // half 130 and step 25 start at -125.
    for (float v = std::ceil(-half / step) * step; v <= half; v += step) {
        const Vector2 vx = Screen(ui, camera, {v, 0});
        const Vector2 vy = Screen(ui, camera, {0, v});
        ui.Line({vx.x, high.y}, {vx.x, low.y}, kGridLine, 1);
        ui.Line({low.x, vy.y}, {high.x, vy.y}, kGridLine, 1);
    }
}

void EditorView::Marks(DevUi& ui, const EditorSession& session, const Camera& camera) const {
    const Json& json = session.document().json();
    const float pointsPerUnit = std::fabs(Screen(ui, camera, {1, 0}).x - Screen(ui, camera, {0, 0}).x);
    const auto each = [&json](const char* section, const auto& draw) {
        const auto list = json.find(section);
        if (list == json.end() || !list->is_array())
            return;
        for (std::size_t i = 0; i < list->size(); ++i)
            draw((*list)[i], i);
    };
    each("botSpawns", [&](const Json& zone, std::size_t) {
        ui.Circle(Screen(ui, camera, {Get(zone, "x"), Get(zone, "y")}), Get(zone, "radius") * pointsPerUnit,
                  kZone, 2);
    });
    each("interestPoints", [&](const Json& point, std::size_t) {
        ui.Circle(Screen(ui, camera, {Get(point, "x"), Get(point, "y")}), 3, kPoint, 2);
    });
    each("spawners", [&](const Json& spawn, std::size_t i) {
        const Vector2 at = Screen(ui, camera, {Get(spawn, "x"), Get(spawn, "y")});
        ui.Circle(at, 7, kSpawn, 3);
        // Labels count from 1, while the commands count objects from 0.
        ui.Label({at.x + 9, at.y - 20}, std::to_string(i + 1), kSpawn);
    });
    for (const MapObjectRef& ref : session.selection()) {
        // Indexed without a check: the selection must name objects that exist, which
        // DropMissingSelection sees to after an undo or redo.
        const Json& object = json[ref.section][static_cast<std::size_t>(ref.index)];
        const Vector2 half = HalfSize(object);
        const Vector2 centre{Get(object, "x"), Get(object, "y")};
        const Vector2 a = Screen(ui, camera, {centre.x - half.x, centre.y - half.y});
        const Vector2 b = Screen(ui, camera, {centre.x + half.x, centre.y + half.y});
        // Widens the frame on each side, so that a point object, whose half size is 0, still gets
        // a box 8 points wide.
        const float grow = 4;
        ui.Frame({std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow},
                 {std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow}, kSelected, 2);
    }
}

std::optional<Vector2> EditorView::World(DevUi& ui, const Camera& camera, Vector2 pointer) const {
    // Camera pixels per interface point. With 2560 pixels over 1280 points and a height of 1440,
    // pointer (250, 120) becomes pixel (500, 1200), as the camera counts y from the bottom.
    const float scale = static_cast<float>(camera.pixelWidth()) / std::max(ui.ScreenSize().x, 1.0f);
    const Ray ray = camera.ScreenPointToRay(
        {pointer.x * scale, static_cast<float>(camera.pixelHeight()) - pointer.y * scale, 0});
    if (std::fabs(ray.direction.z) < 1e-6f)
        return std::nullopt;
    // How far along the ray z reaches 0; zero or less means the ground is not ahead of the camera.
    // The test above keeps a level ray from dividing by nearly 0.
    const float along = -ray.origin.z / ray.direction.z;
    if (along <= 0)
        return std::nullopt;
    return Vector2{ray.origin.x + ray.direction.x * along, ray.origin.y + ray.direction.y * along};
}

Vector2 EditorView::Screen(DevUi& ui, const Camera& camera, Vector2 world) const {
    const float scale = static_cast<float>(camera.pixelWidth()) / std::max(ui.ScreenSize().x, 1.0f);
    const Vector3 at = camera.WorldToScreenPoint({world.x, world.y, 0});
    return {at.x / scale, (static_cast<float>(camera.pixelHeight()) - at.y) / scale};
}

Vector2 EditorView::Snapped(const EditorSession& session, Vector2 world) {
    if (session.grid <= 0)
        return world;
    // At grid 5, 12.4 goes to 10 and 12.5 to 15; halves round away from 0, so -12.5 goes to -15.
    return {std::round(world.x / session.grid) * session.grid,
            std::round(world.y / session.grid) * session.grid};
}
