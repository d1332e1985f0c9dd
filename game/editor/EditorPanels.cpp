/*
 * Draws the editor's panels from the session's current state and turns clicks and drags into the
 * same command lines that scripts use. The widgets edit local copies, and a changed copy becomes
 * text passed to view.Run, so the panels never write to the map document themselves. Fields that
 * can be dragged also set session.gesture before the command and clear it when the edit ends,
 * which ties the many commands of one drag together. What a panel shows therefore follows the
 * document, with fallback values where a key is absent.
 */
#include "game/editor/EditorPanels.h"

#include <algorithm>
#include <cstdio>

#include "game/editor/EditorSession.h"
#include "game/editor/EditorView.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/Format.h"
#include "platform/devui/DevUi.h"

namespace {
using Json = MapDocument::Json;

// The side panels leave room for the Check panel below and three margins. On a screen 720 high
// they are 720 - 130 - 24 = 566 tall and end at 574, and Check starts at 582, one margin lower.
constexpr float kMargin = 8;
constexpr float kToolsWidth = 200;
constexpr float kPropertiesWidth = 330;
constexpr float kProblemsHeight = 130;
const Color kProblem{1, 0.55f, 0.45f, 1};
const Color kGood{0.55f, 0.95f, 0.55f, 1};
const Color kDim{0.75f, 0.75f, 0.75f, 1};

// `tool` is both the word sent after "tool " and the value compared with session.tool, so it must
// match the command's spelling; `label` is only shown.
struct ToolRow {
    const char* tool;
    const char* label;
};
constexpr ToolRow kToolRows[] = {
    {"select", "Select and move"},
    {"building", "Buildings"},
    {"tree", "Trees"},
    {"street", "Streets"},
    {"park", "Parks"},
    {"spawn", "Spawn points"},
    {"zone", "Scatter zones"},
    {"point", "Interest points"},
    {"look", "Look"},
    {"map", "Map"},
};

// Keeps at most two decimals and drops trailing zeros, so 2.50 becomes "2.5" and 4 becomes "4". A
// drag step finer than 0.01 would be lost here.
std::string Number(float value) {
    return Format("{0:0.##}", value);
}

// Clamping keeps each channel to two digits, so the text always fits: '#', six digits and the
// closing zero make 8. Adding 0.5 rounds to the nearest step: 0.5 gives 128, written 80. Alpha is
// dropped.
std::string Hex(const Color& color) {
    char text[8];
    const auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// A value that is not a string shows as mid grey.
Color FromHex(const Json& value) {
    Color color{0.5f, 0.5f, 0.5f, 1};
    if (value.is_string())
        ColorUtility::TryParseHtmlString(value.get<std::string>(), color);
    return color;
}

// A number of the document shown as a field; dragging it runs `command VALUE` as one gesture.
void NumberField(DevUi& ui, EditorSession& session, EditorView& view, const char* label, const Json& value,
                 const std::string& command, float step, float min, float max) {
    // The value is copied out before any command runs, because `value` may refer into the document
    // that the command changes. It is not read again afterwards.
    float number = value.is_number() ? value.get<float>() : 0;
    if (ui.DragNumber(label, number, step, min, max)) {
        // The gesture is the command without its value, so it stays "set height" while the drag
        // sends "set height 12", "set height 12.25" and so on. It has to be set before the command
        // runs.
        session.gesture = command;
        view.Run(session, command + " " + Number(number));
    }
    // This asks about the widget drawn last, so it must directly follow the field. It stands
    // outside the branch above because an edit can end on a draw where the value did not change.
    if (ui.LastEditEnded())
        session.gesture.clear();
}

// The colour counterpart of NumberField, with the same gesture handling; the value travels as
// #RRGGBB.
void ColourField(DevUi& ui, EditorSession& session, EditorView& view, const char* label, const Json& value,
                 const std::string& command) {
    Color color = FromHex(value);
    if (ui.PickColor(label, color)) {
        session.gesture = command;
        view.Run(session, command + " " + Hex(color));
    }
    if (ui.LastEditEnded())
        session.gesture.clear();
}

void Tools(DevUi& ui, EditorSession& session, EditorView& view, Vector2 screen) {
    if (ui.BeginPanel("Tools", {kMargin, kMargin}, {kToolsWidth, screen.y - kProblemsHeight - 3 * kMargin})) {
        for (const ToolRow& row : kToolRows)
            if (ui.Selectable(row.label, session.tool == row.tool))
                view.Run(session, std::string("tool ") + row.tool);
        ui.Separator();
        // The widget edits a copy, so the session's grid changes only through the command.
        float grid = session.grid;
        if (ui.DragNumber("grid", grid, 0.25f, 0, 50))
            view.Run(session, "grid " + Number(grid));
        ui.Separator();
        if (ui.Button("Undo"))
            view.Run(session, "undo");
        ui.SameLine();
        if (ui.Button("Redo"))
            view.Run(session, "redo");
        if (ui.Button("Copy"))
            view.Run(session, "copy");
        ui.SameLine();
        // The copy is shifted along x by four grid steps, counting a step as at least 1: grid 2.5
        // pastes at 10, and grid 0 still pastes at 4 instead of on top of the original.
        if (ui.Button("Paste"))
            view.Run(session, "paste " + Number(std::max(session.grid, 1.0f) * 4) + " 0");
        if (ui.Button("Rotate"))
            view.Run(session, "rotate");
        ui.SameLine();
        if (ui.Button("Delete"))
            view.Run(session, "delete");
        ui.Separator();
        if (ui.Button("Save"))
            view.Run(session, "save");
        ui.SameLine();
        if (ui.Button("Publish"))
            view.Run(session, "publish");
        if (ui.Button("Play (P)"))
            view.Run(session, "play");
        ui.Text(session.unsaved() ? "unsaved changes" : "saved", kDim);
    }
    // Called whether or not BeginPanel returned true; the other panels pair the two in the same
    // way.
    ui.EndPanel();
}

void Selection(DevUi& ui, EditorSession& session, EditorView& view) {
    // Must come before the lookup below, which uses the section and index without checking that
    // they still exist.
    session.DropMissingSelection();
    const auto& selected = session.selection();
    if (selected.empty()) {
        ui.Text("Nothing selected: click an object, drag a box around several, shift-click to add.", kDim);
        return;
    }
    ui.Text(std::to_string(selected.size()) + " selected: " + selected.front().section + "[" +
            std::to_string(selected.front().index) + "]" + (selected.size() > 1 ? " ..." : ""));
    // With several objects selected, the fields show the values of the first one, while the
    // commands name no object and so address the whole selection.
    const Json& object =
        session.document().json()[selected.front().section][static_cast<std::size_t>(selected.front().index)];
    // A field is offered only when the object has that key, so one loop serves the different kinds
    // of object.
    for (const char* field : {"height", "radius", "size"})
        if (object.contains(field))
            NumberField(ui, session, view, field, object[field], std::string("set ") + field, 0.25f, 0.1f,
                        100);
    if (object.contains("sizeX")) {
        // sx and sy keep the stored sizes while width and depth are edited. Resize takes both
        // numbers, so dragging the width of a 20 by 10 object to 25 sends "resize 25 10".
        const float sx = object.value("sizeX", 1.0f), sy = object.value("sizeY", 1.0f);
        float width = sx, depth = sy;
        const bool w = ui.DragNumber("width", width, 0.5f, 0.5f, 1000);
        if (w) {
            session.gesture = "resize width";
            view.Run(session, "resize " + Number(width) + " " + Number(sy));
        }
        // Has to be asked before the depth field is drawn, since after that the answer would be
        // about depth.
        if (ui.LastEditEnded())
            session.gesture.clear();
        if (ui.DragNumber("depth", depth, 0.5f, 0.5f, 1000)) {
            session.gesture = "resize depth";
            view.Run(session, "resize " + Number(sx) + " " + Number(depth));
        }
        if (ui.LastEditEnded())
            session.gesture.clear();
    }
    if (object.contains("color"))
        ColourField(ui, session, view, "facade", object["color"], "set color");
    if (object.contains("Direction"))
        ui.Text("faces the " + object["Direction"].get<std::string>() + " edge", kDim);
}

void Look(DevUi& ui, EditorSession& session, EditorView& view) {
    // value() returns copies, so commands run by the fields below can change the document without
    // disturbing these objects or the loop at the end. Missing keys show fallbacks, such as an
    // elevation of 45, and nothing is written until a field is edited.
    const Json& look = session.document().json().value("look", Json::object());
    const Json sun = look.value("sun", Json::object());
    const Json haze = look.value("haze", Json::object());
    NumberField(ui, session, view, "sun azimuth", sun.value("azimuth", Json(0)), "look sun.azimuth", 1, 0,
                360);
    NumberField(ui, session, view, "sun elevation", sun.value("elevation", Json(45)), "look sun.elevation",
                0.5f, 10, 90);
    ColourField(ui, session, view, "sunlight", sun.value("color", Json("#FFFFFF")), "look sun.color");
    NumberField(ui, session, view, "shadows", look.value("shadowStrength", Json(0.4)), "look shadowStrength",
                0.01f, 0, 1);
    ColourField(ui, session, view, "haze", haze.value("color", Json("#FFFFFF")), "look haze.color");
    NumberField(ui, session, view, "haze start", haze.value("start", Json(100)), "look haze.start", 1, 0,
                5000);
    NumberField(ui, session, view, "haze end", haze.value("end", Json(500)), "look haze.end", 1, 0, 5000);
    ui.Separator();
    // Every text entry directly under "look" is taken for a colour. The sun and haze groups and
    // the shadow strength are not strings, so they are not repeated here.
    for (const auto& [key, value] : look.items())
        if (value.is_string())
            ColourField(ui, session, view, key.c_str(), value, "look " + key);
}

void MapFields(DevUi& ui, EditorSession& session, EditorView& view) {
    const Json& json = session.document().json();
    std::string name = session.document().name();
    // `name` is a copy for the text field to edit; the map is renamed by the command.
    if (ui.TextField("name", name))
        view.Run(session, "map name " + name);
    NumberField(ui, session, view, "size", json.value("size", Json(200)), "map size", 1, 10, 4000);
    NumberField(ui, session, view, "units", json.value("nbMinionMax", Json(1500)), "map nbMinionMax", 10, 1,
                20000);
    ui.Separator();
    const Json walls = json.value("walls", Json::object());
    NumberField(ui, session, view, "wall height", walls.value("height", Json(2.5)), "walls height", 0.1f,
                0.1f, 100);
    NumberField(ui, session, view, "wall thickness", walls.value("thickness", Json(4)), "walls thickness",
                0.1f, 0.1f, 100);
    ColourField(ui, session, view, "wall colour", walls.value("color", Json("#808080")), "walls color");
    ui.Separator();
    // The presence of the key decides what is drawn: a count and a button to remove it, or just
    // the button that adds 20 obstacles in a starting colour.
    if (json.contains("obstacles")) {
        const Json& obstacles = json["obstacles"];
        NumberField(ui, session, view, "random obstacles", obstacles.value("nbObstacle", Json(0)),
                    "obstacles", 1, 0, 1000);
        if (ui.Button("No random obstacles"))
            view.Run(session, "obstacles off");
    } else if (ui.Button("Add random obstacles")) {
        view.Run(session, "obstacles 20 #8A8F99");
    }
}

void Properties(DevUi& ui, EditorSession& session, EditorView& view, Vector2 screen) {
    // Aligned to the right edge: a screen 1280 wide puts the panel at 1280 - 330 - 8 = 942.
    const float x = screen.x - kPropertiesWidth - kMargin;
    if (ui.BeginPanel("Properties", {x, kMargin},
                      {kPropertiesWidth, screen.y - kProblemsHeight - 3 * kMargin})) {
        const std::string& tool = session.tool;
        if (tool == "look") {
            Look(ui, session, view);
        } else if (tool == "map") {
            MapFields(ui, session, view);
        } else {
            // The placing tools show a hint above the selection's fields, so objects stay editable
            // without going back to "select".
            if (tool != "select")
                ui.Text(tool == "building" || tool == "park" || tool == "street"
                            ? "Drag on the map to lay one out."
                            : "Click on the map to place one.",
                        kDim);
            Selection(ui, session, view);
        }
    }
    ui.EndPanel();
}

void Problems(DevUi& ui, EditorSession& session, EditorView& view, Vector2 screen) {
    if (ui.BeginPanel("Check", {kMargin, screen.y - kProblemsHeight - kMargin},
                      {screen.x - 2 * kMargin, kProblemsHeight})) {
        // The view's status text takes the first row; the map's name stands in when there is none.
        ui.Text(view.status.empty() ? session.document().name() : view.status, kDim);
        const auto& problems = session.Problems();
        if (problems.empty())
            ui.Text("The map can be played and published.", kGood);
        for (const EditorProblem& problem : problems)
            if (ui.Selectable(problem.line, false) && problem.object)
                view.Run(session,
                         "select " + problem.object->section + " " + std::to_string(problem.object->index));
    }
    ui.EndPanel();
}

void RecoveryOffer(DevUi& ui, EditorSession& session, EditorView& view, Vector2 screen) {
    // Centred on the screen: at 1280 by 720 the corner lies at (430, 295). Neither button closes
    // the panel directly; it is drawn for as long as session.recovery is set.
    const Vector2 size{420, 130};
    if (ui.BeginPanel("Unsaved work", {(screen.x - size.x) / 2, (screen.y - size.y) / 2}, size)) {
        ui.Text("The editor closed last time before this map was saved. Recover that work?");
        if (ui.Button("Recover"))
            view.Run(session, "recover");
        ui.SameLine();
        if (ui.Button("Discard"))
            view.Run(session, "discard-recovery");
    }
    ui.EndPanel();
}
} // namespace

void EditorPanels::Draw(DevUi& ui, EditorSession& session, EditorView& view) {
    const Vector2 screen = ui.ScreenSize();
    Tools(ui, session, view, screen);
    Properties(ui, session, view, screen);
    Problems(ui, session, view, screen);
    // EditorFiles::Open sets this when the recovery file differs from the opened map, so the offer
    // appears only if there is other work to choose.
    if (session.recovery)
        RecoveryOffer(ui, session, view, screen);
}
