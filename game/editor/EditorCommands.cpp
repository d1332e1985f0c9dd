/*
 * Carries out the editor's text commands, the ones scripts run line by line. Run splits a line
 * into words, finds the first word in Table and calls that handler, which checks its arguments and
 * then acts on the session or refuses with a reason. Handlers that alter the map, undo and redo
 * aside, do so inside a change given to session.Edit, along with the names of the top-level
 * members it touches. Objects are addressed by section and index, so commands on the selection
 * drop missing entries first.
 */
#include "game/editor/EditorCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "game/editor/EditorFiles.h"
#include "game/editor/EditorHost.h"
#include "game/editor/EditorSession.h"
#include "game/editor/MapPublisher.h"
#include "game/editor/RecoveryFile.h"
#include "game/spawn/NearestEdge.h"
#include "platform/core/Format.h"

namespace {
using Json = MapDocument::Json;
using Words = std::vector<std::string>;
using Shape = MapObjectKind::Shape;

// Street width, tree size and zone radius stand in when add leaves them out. The two heights are
// no argument of add: a building or tree starts with them, and "set height" changes it later.
constexpr float kDefaultStreetWidth = 12;
constexpr float kDefaultHeight = 10;
constexpr float kDefaultTreeSize = 2.5f;
constexpr float kDefaultTreeHeight = 5.5f;
constexpr float kDefaultZoneRadius = 6;
// Facades new buildings take in turn, so that a row of lots does not read as one block.
constexpr const char* kFacades[] = {"#E9A178", "#F4D58D", "#A8C5DA", "#B8A1CF", "#9CC5A1",
                                    "#F1E3C6", "#D4A5A5", "#C9D6DF", "#E8C1A0", "#A3B9C9"};
// The names Tool accepts. Its usage line spells them out again by hand, so a new tool belongs in
// both places.
constexpr const char* kTools[] = {"select", "building", "tree",  "street", "park",
                                  "spawn",  "zone",     "point", "look",   "map"};

// The whole word must be one finite number: from_chars stops without an error after the 12 of
// "12px", so the stop position is compared with the end. An empty word, a leading plus sign, inf
// and nan give nothing as well.
std::optional<float> Number(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The numbers of words[from..], all of them, or nothing when one is not a number.
std::optional<std::vector<float>> Numbers(const Words& words, std::size_t from) {
    // Starting past the last word gives an empty list, not a failure, so callers check how many
    // numbers they got.
    std::vector<float> values;
    for (std::size_t i = from; i < words.size(); ++i) {
        const std::optional<float> value = Number(words[i]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// A value as a file holds it: a number when it reads as one, else the text.
Json Value(const std::string& word) {
    if (const std::optional<float> number = Number(word))
        return Tidy(*number);
    return word;
}

std::string Number(float value) {
    return Format("{0:0.##}", value);
}

// These strings are what a spawner's Direction holds in the map, so renaming one changes the map
// data. The return after the switch serves a value outside the four edges.
const char* EdgeName(DIRECTION edge) {
    switch (edge) {
    case DIRECTION::TOP:
        return "TOP";
    case DIRECTION::LEFT:
        return "LEFT";
    case DIRECTION::RIGHT:
        return "RIGHT";
    case DIRECTION::BOTTOM:
        return "BOTTOM";
    }
    return "TOP";
}

// A member that is missing or not a number reads as the fallback, so an object without x is
// treated as lying at 0 rather than failing.
float Get(const Json& object, const char* key, float fallback = 0) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : fallback;
}

// A spawn point faces the edge it is nearest to, wherever it is put.
void FaceEdge(Json& object) {
    object["Direction"] = EdgeName(NearestEdge(Get(object, "x"), Get(object, "y")));
}

// Move, Rotate and Paste place objects through here so that a spawner's Direction keeps up with
// its position. Writing the two fields directly would leave it facing the old edge.
void MoveTo(Json& object, const std::string& section, float x, float y) {
    object["x"] = Tidy(x);
    object["y"] = Tidy(y);
    if (section == "spawners")
        FaceEdge(object);
}

// Puts an empty array in first when the member is missing or something else, so callers can append
// at once.
Json& List(Json& json, const std::string& section) {
    if (!json.contains(section) || !json[section].is_array())
        json[section] = Json::array();
    return json[section];
}

std::vector<std::string> Sections(const std::vector<MapObjectRef>& refs) {
    std::set<std::string> sections;
    for (const MapObjectRef& ref : refs)
        sections.insert(ref.section);
    return {sections.begin(), sections.end()};
}

std::string Usage(std::string_view form) {
    return "usage: " + std::string(form);
}

// Appends the object, selects it alone and reports its index. The size test comes before Edit, so
// a refused object leaves map and selection untouched. The change moves the object into the list,
// so it works only if Edit runs it once.
CommandResult Added(EditorSession& session, const std::string& section, Json object) {
    // A click meant as a drag would lay out a rectangle no unit could see.
    constexpr float kSmallest = 0.5f;
    // The test is a negated >=, which also refuses NaN. A typed radius of -3 fails it just as a
    // too short drag does.
    for (const char* side : {"sizeX", "sizeY", "size", "radius"})
        if (object.contains(side) && !(object[side].get<float>() >= kSmallest))
            return CommandResult::Refused("add: too small (" + std::string(side) + " under " +
                                          Number(kSmallest) + ")");
    int index = 0;
    session.Edit({section}, [&](Json& json) {
        Json& list = List(json, section);
        list.push_back(std::move(object));
        index = static_cast<int>(list.size()) - 1;
    });
    session.selection() = {{section, index}};
    return CommandResult::Done("added " + section + "[" + std::to_string(index) + "]");
}

// Takes opposite corners in either order, as a drag may go any way, and stores middle and size:
// (10, 2) and (4, 8) become x 7, y 5, 6 by 6.
Json Rectangle(float x0, float y0, float x1, float y1) {
    return Json{{"x", Tidy((x0 + x1) / 2)},
                {"y", Tidy((y0 + y1) / 2)},
                {"sizeX", Tidy(std::fabs(x1 - x0))},
                {"sizeY", Tidy(std::fabs(y1 - y0))}};
}

// Chooses by kind and count of numbers; a known kind with the wrong count falls through the
// branches to the usage line at the end, like an unknown one.
CommandResult Add(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> n = Numbers(words, 2);
    if (words.size() < 2 || !n)
        return CommandResult::Refused(Usage("add KIND X Y ..."));
    const std::string& kind = words[1];
    const std::vector<float>& v = *n;
    if ((kind == "building" || kind == "park") && v.size() == 4) {
        Json object = Rectangle(v[0], v[1], v[2], v[3]);
        if (kind == "park")
            return Added(session, "parks", std::move(object));
        // Counted before the new building is in: the first takes facade 0, and with 12 already
        // there the next takes 12 % 10 = 2.
        const std::size_t count = session.document().json().value("buildings", Json::array()).size();
        object["height"] = Tidy(kDefaultHeight);
        object["color"] = kFacades[count % std::size(kFacades)];
        return Added(session, "buildings", std::move(object));
    }
    if (kind == "street" && (v.size() == 4 || v.size() == 5)) {
        const float width = v.size() == 5 ? v[4] : kDefaultStreetWidth;
        // Streets run along x or y: the longer way the line goes.
        const bool alongX = std::fabs(v[2] - v[0]) >= std::fabs(v[3] - v[1]);
        // The first point fixes the centre line and the second only how far it goes. From (0, 0)
        // to (30, 4) at width 12 the street runs along x, giving x 15, y 0, sizeX 30 and sizeY 12;
        // the 4 is dropped. A tie runs along x.
        Json object = alongX ? Rectangle(v[0], v[1] - width / 2, v[2], v[1] + width / 2)
                             : Rectangle(v[0] - width / 2, v[1], v[0] + width / 2, v[3]);
        return Added(session, "streets", std::move(object));
    }
    if (kind == "tree" && (v.size() == 2 || v.size() == 3))
        return Added(session, "trees",
                     Json{{"x", Tidy(v[0])},
                          {"y", Tidy(v[1])},
                          {"size", Tidy(v.size() == 3 ? v[2] : kDefaultTreeSize)},
                          {"height", Tidy(kDefaultTreeHeight)}});
    if (kind == "zone" && (v.size() == 2 || v.size() == 3))
        return Added(session, "botSpawns",
                     Json{{"x", Tidy(v[0])},
                          {"y", Tidy(v[1])},
                          {"radius", Tidy(v.size() == 3 ? v[2] : kDefaultZoneRadius)}});
    if ((kind == "spawn" || kind == "point") && v.size() == 2) {
        Json object{{"x", Tidy(v[0])}, {"y", Tidy(v[1])}};
        if (kind == "point")
            return Added(session, "interestPoints", std::move(object));
        FaceEdge(object);
        return Added(session, "spawners", std::move(object));
    }
    return CommandResult::Refused(Usage("add building|park X0 Y0 X1 Y1 | add street X0 Y0 X1 Y1 [WIDTH] | "
                                        "add tree X Y [SIZE] | add zone X Y [RADIUS] | add spawn|point X Y"));
}

std::optional<std::string> SectionOf(const std::string& word) {
    if (const MapObjectKind* kind = MapObjectKind::ByTool(word))
        return std::string(kind->section);
    if (const MapObjectKind* kind = MapObjectKind::BySection(word))
        return std::string(kind->section);
    return std::nullopt;
}

// Checks every index before touching the selection, so one bad index refuses the command and keeps
// what was selected.
CommandResult Select(EditorSession& session, const Words& words, bool adding) {
    const std::optional<std::string> section = words.size() >= 2 ? SectionOf(words[1]) : std::nullopt;
    const std::optional<std::vector<float>> indices = Numbers(words, 2);
    if (!section || !indices || indices->empty())
        return CommandResult::Refused(Usage("select KIND INDEX..."));
    const std::size_t count = session.document().json().value(*section, Json::array()).size();
    // Numbers gives floats, so 1.5 parses and has to be refused by the floor test; a missing
    // section counts 0 and refuses every index.
    for (const float index : *indices)
        if (index < 0 || index >= static_cast<float>(count) || index != std::floor(index))
            return CommandResult::Refused("select: there is no " + *section + "[" + words[2] + "]");
    if (!adding)
        session.selection().clear();
    for (const float index : *indices)
        session.selection().push_back({*section, static_cast<int>(index)});
    // unique removes only equal neighbours, hence the sort. No object may be listed twice: Move
    // would shift it twice, and Delete would erase the object after it as well.
    std::ranges::sort(session.selection());
    const auto [first, last] = std::ranges::unique(session.selection());
    session.selection().erase(first, last);
    return CommandResult::Done(std::to_string(session.selection().size()) + " selected");
}

// Tests the object's middle, edges included, with the corners in either order. A building 20 wide
// centred at x 12 is not caught by a rectangle ending at x 10, though it reaches in to x 2.
bool InRectangle(const Json& object, float x0, float y0, float x1, float y1) {
    const float x = Get(object, "x"), y = Get(object, "y");
    return x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= std::min(y0, y1) && y <= std::max(y0, y1);
}

CommandResult SelectRectangle(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> v = Numbers(words, 1);
    if (!v || v->size() != 4)
        return CommandResult::Refused(Usage("select-rect X0 Y0 X1 Y1"));
    session.selection().clear();
    const Json& json = session.document().json();
    for (const MapObjectKind& kind : MapObjectKind::All()) {
        const auto list = json.find(kind.section);
        if (list == json.end() || !list->is_array())
            continue;
        for (std::size_t i = 0; i < list->size(); ++i)
            if (InRectangle((*list)[i], (*v)[0], (*v)[1], (*v)[2], (*v)[3]))
                session.selection().push_back({std::string(kind.section), static_cast<int>(i)});
    }
    return CommandResult::Done(std::to_string(session.selection().size()) + " selected");
}

// Changes every selected object in `change`, as one edit.
CommandResult EditSelection(EditorSession& session, const char* what,
                            const std::function<void(Json&, const std::string& section)>& change) {
    // Has to come first: the change indexes the map by these references, and one left from before
    // an undo may point past the end of its list.
    session.DropMissingSelection();
    if (session.selection().empty())
        return CommandResult::Refused(std::string(what) + ": nothing is selected");
    const std::vector<MapObjectRef> selected = session.selection();
    const bool changed = session.Edit(Sections(selected), [&](Json& json) {
        for (const MapObjectRef& ref : selected)
            change(json[ref.section][static_cast<std::size_t>(ref.index)], ref.section);
    });
    return CommandResult::Done(changed ? std::string(what) : std::string(what) + ": no change");
}

CommandResult Move(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> v = Numbers(words, 1);
    if (!v || v->size() != 2)
        return CommandResult::Refused(Usage("move DX DY"));
    return EditSelection(session, "moved", [&](Json& object, const std::string& section) {
        MoveTo(object, section, Get(object, "x") + (*v)[0], Get(object, "y") + (*v)[1]);
    });
}

CommandResult Resize(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> v = Numbers(words, 1);
    if (!v || v->empty() || v->size() > 2 || (*v)[0] <= 0 || v->back() <= 0)
        return CommandResult::Refused(Usage("resize W [H]"));
    // With one number back() is the same element, so "resize 8" means 8 by 8.
    const float w = (*v)[0], h = v->back();
    return EditSelection(session, "resized", [&](Json& object, const std::string& section) {
        // Squares and discs use W alone, and W is a disc's diameter: "resize 12" gives radius 6.
        // Points have no size and stay as they are, so resizing a mixed selection still works.
        switch (MapObjectKind::BySection(section)->shape) {
        case Shape::Area:
            object["sizeX"] = Tidy(w);
            object["sizeY"] = Tidy(h);
            break;
        case Shape::Square:
            object["size"] = Tidy(w);
            break;
        case Shape::Disc:
            object["radius"] = Tidy(w / 2);
            break;
        case Shape::Point:
            break;
        }
    });
}

// A quarter turn of the selection about its middle: footprints stay square with the map,
// as the game's boxes are.
CommandResult Rotate(EditorSession& session) {
    session.DropMissingSelection();
    const Json& json = session.document().json();
    // The box starts inside out so that the first object sets all four bounds. It spans the
    // objects' middles, not their footprints. With nothing selected the centre comes out as NaN,
    // but EditSelection refuses before it is used.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const MapObjectRef& ref : session.selection()) {
        const Json& object = json[ref.section][static_cast<std::size_t>(ref.index)];
        x0 = std::min(x0, Get(object, "x"));
        x1 = std::max(x1, Get(object, "x"));
        y0 = std::min(y0, Get(object, "y"));
        y1 = std::max(y1, Get(object, "y"));
    }
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    return EditSelection(session, "rotated", [&](Json& object, const std::string& section) {
        const float x = Get(object, "x"), y = Get(object, "y");
        // Turns the offset (dx, dy) into (-dy, dx). Objects at (0, 0) and (10, 4) turn about (5,
        // 2) and land at (7, -3) and (3, 7).
        MoveTo(object, section, cx - (y - cy), cy + (x - cx));
        // A box has no angle of its own, so its sides trade places: 20 by 8 becomes 8 by 20.
        // Squares and discs look the same after a quarter turn.
        if (object.contains("sizeX") && object.contains("sizeY"))
            std::swap(object["sizeX"], object["sizeY"]);
    });
}

CommandResult Delete(EditorSession& session) {
    session.DropMissingSelection();
    if (session.selection().empty())
        return CommandResult::Refused("delete: nothing is selected");
    std::vector<MapObjectRef> selected = session.selection();
    // Erasing shifts everything behind it down by one, so the higher index of a section has to go
    // first: of 2 and 5, removing 2 first would leave the other wanted object at 4.
    std::ranges::sort(selected, std::greater{});
    session.Edit(Sections(selected), [&](Json& json) {
        for (const MapObjectRef& ref : selected)
            json[ref.section].erase(static_cast<std::size_t>(ref.index));
    });
    session.selection().clear();
    return CommandResult::Done("deleted " + std::to_string(selected.size()));
}

CommandResult Copy(EditorSession& session) {
    session.DropMissingSelection();
    if (session.selection().empty())
        return CommandResult::Refused("copy: nothing is selected");
    // Emptied only once there is something to copy, so a refused copy keeps the earlier clipboard.
    session.clipboard().clear();
    for (const MapObjectRef& ref : session.selection())
        session.clipboard().emplace_back(
            ref.section, session.document().json()[ref.section][static_cast<std::size_t>(ref.index)]);
    return CommandResult::Done("copied " + std::to_string(session.clipboard().size()));
}

// DX and DY count from where the objects were copied, and the clipboard stays as it is, so the
// same paste given twice puts both copies in one spot. The pasted objects become the selection,
// ready for move.
CommandResult Paste(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> v = Numbers(words, 1);
    if (!v || v->size() != 2)
        return CommandResult::Refused(Usage("paste DX DY"));
    if (session.clipboard().empty())
        return CommandResult::Refused("paste: nothing is copied");
    std::vector<MapObjectRef> pasted;
    std::vector<std::string> sections;
    for (const auto& [section, object] : session.clipboard())
        sections.push_back(section);
    session.Edit(sections, [&](Json& json) {
        for (const auto& [section, object] : session.clipboard()) {
            Json copy = object;
            MoveTo(copy, section, Get(copy, "x") + (*v)[0], Get(copy, "y") + (*v)[1]);
            Json& list = List(json, section);
            list.push_back(std::move(copy));
            pasted.push_back({section, static_cast<int>(list.size()) - 1});
        }
    });
    session.selection() = pasted;
    return CommandResult::Done("pasted " + std::to_string(pasted.size()));
}

CommandResult Set(EditorSession& session, const Words& words) {
    // x and y are turned away because writing them here would skip MoveTo and leave a spawner's
    // Direction out of step.
    if (words.size() != 3 || words[1] == "x" || words[1] == "y")
        return CommandResult::Refused(Usage("set FIELD VALUE (move places objects)"));
    const std::string& field = words[1];
    return EditSelection(session, "set", [&](Json& object, const std::string&) {
        // In a mixed selection only the objects that already have the field take the value; a
        // mistyped field therefore adds nothing to the map.
        if (object.contains(field))
            object[field] = Value(words[2]);
    });
}

// A member of a section, by a dotted path ("sun.azimuth"), set to a value.
CommandResult SetSectionMember(EditorSession& session, const std::string& section, const Words& words) {
    if (words.size() != 3)
        return CommandResult::Refused(Usage(words[0] + " KEY[.KEY] VALUE"));
    const bool changed = session.Edit({section}, [&](Json& json) {
        // Walks down one member per dot: "look sun.azimuth 40" goes from look to its sun, and the
        // part after the last dot, azimuth, is left for the assignment below the loop. A path
        // without a dot skips the loop.
        Json* node = &json[section];
        std::string_view path = words[1];
        for (std::size_t dot; (dot = path.find('.')) != std::string_view::npos; path.remove_prefix(dot + 1))
            node = &(*node)[std::string(path.substr(0, dot))];
        (*node)[std::string(path)] = Value(words[2]);
    });
    return CommandResult::Done(changed ? section + " " + words[1] + " = " + words[2] : "no change");
}

CommandResult MapProperty(EditorSession& session, const Words& words) {
    constexpr const char* kProperties[] = {"size", "name", "nbMinionMax", "refillShareOfMatch"};
    if (words.size() != 3 || std::ranges::find(kProperties, words[1]) == std::end(kProperties))
        return CommandResult::Refused(Usage("map size|name|nbMinionMax|refillShareOfMatch VALUE"));
    const std::string key = words[1];
    if (key == "name" && !EditorFiles::IsPlainName(words[2]))
        return CommandResult::Refused("map name: letters, digits, _ and - only");
    // A name stays text even when it reads as a number: "map name 123" stores a string, while the
    // other properties go through Value.
    const Json value = key == "name" ? Json(words[2]) : Value(words[2]);
    session.Edit({key}, [&](Json& json) { json[key] = value; });
    return CommandResult::Done("map " + key + " = " + words[2]);
}

CommandResult Obstacles(EditorSession& session, const Words& words) {
    if (words.size() == 2 && words[1] == "off") {
        session.Edit({"obstacles"}, [](Json& json) { json.erase("obstacles"); });
        return CommandResult::Done("no random obstacles");
    }
    if (words.size() != 3 || !Number(words[1]))
        return CommandResult::Refused(Usage("obstacles COUNT COLOR | obstacles off"));
    // Replaces the whole member, so anything else it held goes with it. COUNT must read as a
    // number; COLOR is stored as typed.
    session.Edit({"obstacles"}, [&](Json& json) {
        json["obstacles"] = Json{{"nbObstacle", Value(words[1])}, {"color", words[2]}};
    });
    return CommandResult::Done("obstacles " + words[1]);
}

// Problems come back as a refusal, one to a line, so a check in a script stops it there and marks
// it as failed.
CommandResult Check(EditorSession& session) {
    const std::vector<EditorProblem>& problems = session.Problems();
    if (problems.empty())
        return CommandResult::Done("map ok");
    std::string lines;
    for (const EditorProblem& problem : problems)
        lines += (lines.empty() ? "" : "\n") + problem.line;
    return CommandResult::Refused(lines);
}

CommandResult Save(EditorSession& session, const Words& words) {
    const std::string path = words.size() >= 2 ? words[1] : session.settings().savePath;
    std::string error;
    if (!session.Save(path, error))
        return CommandResult::Refused("save: " + error);
    return CommandResult::Done("saved " + path);
}

CommandResult Publish(EditorSession& session, const Words& words) {
    const std::string dir = words.size() >= 2 ? words[1] : session.settings().publishDir;
    const std::string picture = words.size() >= 3 ? words[2] : "";
    return MapPublisher::Publish(session, dir, picture);
}

CommandResult Play(EditorSession& session) {
    if (!session.host)
        return CommandResult::Refused("play: a match needs the window");
    // Any problem that check would list blocks the match; only the first is told.
    if (!session.Problems().empty())
        return CommandResult::Refused("play: the map cannot be played yet: " +
                                      session.Problems().front().line);
    std::string error;
    if (!session.host->Play(error))
        return CommandResult::Refused("play: " + error);
    return CommandResult::Done("played a match on " + session.document().name());
}

CommandResult View(EditorSession& session, const Words& words) {
    const std::optional<std::vector<float>> v = Numbers(words, 1);
    if (!v || v->size() != 3 || (*v)[2] <= 0)
        return CommandResult::Refused(Usage("view X Y HEIGHT"));
    // Without a window there is no view to move, yet the command succeeds, so a script with view
    // lines also runs windowless. Play and Screenshot refuse in that case.
    if (session.host)
        session.host->LookAt((*v)[0], (*v)[1], (*v)[2]);
    return CommandResult::Done();
}

CommandResult Screenshot(EditorSession& session, const Words& words) {
    if (words.size() != 2)
        return CommandResult::Refused(Usage("screenshot PATH"));
    std::string error;
    if (!session.host)
        return CommandResult::Refused("screenshot: needs the window");
    if (!session.host->Screenshot(words[1], error))
        return CommandResult::Refused("screenshot: " + error);
    return CommandResult::Done("wrote " + words[1]);
}

CommandResult Tool(EditorSession& session, const Words& words) {
    if (words.size() != 2 || std::ranges::find(kTools, words[1]) == std::end(kTools))
        return CommandResult::Refused(
            Usage("tool select|building|tree|street|park|spawn|zone|point|look|map"));
    session.tool = words[1];
    return CommandResult::Done("tool " + words[1]);
}

CommandResult Grid(EditorSession& session, const Words& words) {
    const std::optional<float> step = words.size() == 2 ? Number(words[1]) : std::nullopt;
    if (!step || *step < 0)
        return CommandResult::Refused(Usage("grid STEP"));
    session.grid = *step;
    return CommandResult::Done("grid " + words[1]);
}

// The work an earlier run left unsaved takes the map's place, as one edit (undo brings the
// saved map back).
CommandResult Recover(EditorSession& session) {
    if (!session.recovery)
        return CommandResult::Refused("recover: no unsaved work to recover");
    MapDocument recovered;
    try {
        // Parsed before anything changes: text that does not parse leaves the map, the selection
        // and the recovery as they were.
        recovered = MapDocument::Parse(*session.recovery);
    } catch (const std::invalid_argument& problem) {
        return CommandResult::Refused(std::string("recover: ") + problem.what());
    }
    // Keys of both documents are needed: one that only the current map has disappears in the
    // change, and one that only the recovered map has appears. Keys in both are listed twice.
    std::vector<std::string> sections;
    for (const auto& [key, value] : session.document().json().items())
        sections.push_back(key);
    for (const auto& [key, value] : recovered.json().items())
        sections.push_back(key);
    session.Edit(sections, [&](Json& json) { json = recovered.json(); });
    session.recovery.reset();
    // The indices were made for the map just replaced.
    session.selection().clear();
    return CommandResult::Done("recovered the unsaved work");
}

// Forgets the text the session holds and removes the file at recoveryPath too. This is no edit of
// the map, so undo cannot bring it back.
CommandResult DiscardRecovery(EditorSession& session) {
    if (!session.recovery)
        return CommandResult::Refused("discard-recovery: no unsaved work to discard");
    session.recovery.reset();
    RecoveryFile::Remove(session.settings().recoveryPath);
    return CommandResult::Done("discarded the unsaved work");
}

using Handler = std::function<CommandResult(EditorSession&, const Words&)>;

// Built on the first call and kept. The keys are the words scripts use, so renaming one breaks
// existing scripts. Handlers wrapped without their words ignore extra ones: "rotate 90" does the
// same as "rotate".
const std::map<std::string, Handler, std::less<>>& Table() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"tool", Tool},
        {"grid", Grid},
        {"add", Add},
        {"select", [](EditorSession& s, const Words& w) { return Select(s, w, false); }},
        {"select-add", [](EditorSession& s, const Words& w) { return Select(s, w, true); }},
        {"select-rect", SelectRectangle},
        {"select-none",
         [](EditorSession& s, const Words&) {
             s.selection().clear();
             return CommandResult::Done();
         }},
        {"move", Move},
        {"resize", Resize},
        {"rotate", [](EditorSession& s, const Words&) { return Rotate(s); }},
        {"delete", [](EditorSession& s, const Words&) { return Delete(s); }},
        {"copy", [](EditorSession& s, const Words&) { return Copy(s); }},
        {"paste", Paste},
        {"set", Set},
        {"map", MapProperty},
        {"look", [](EditorSession& s, const Words& w) { return SetSectionMember(s, "look", w); }},
        {"walls", [](EditorSession& s, const Words& w) { return SetSectionMember(s, "walls", w); }},
        {"obstacles", Obstacles},
        {"undo",
         [](EditorSession& s, const Words&) {
             return s.Undo() ? CommandResult::Done("undone") : CommandResult::Refused("nothing to undo");
         }},
        {"redo",
         [](EditorSession& s, const Words&) {
             return s.Redo() ? CommandResult::Done("redone") : CommandResult::Refused("nothing to redo");
         }},
        {"check", [](EditorSession& s, const Words&) { return Check(s); }},
        {"save", Save},
        {"publish", Publish},
        {"play", [](EditorSession& s, const Words&) { return Play(s); }},
        {"recover", [](EditorSession& s, const Words&) { return Recover(s); }},
        {"discard-recovery", [](EditorSession& s, const Words&) { return DiscardRecovery(s); }},
        {"view", View},
        {"screenshot", Screenshot},
    };
    return table;
}
} // namespace

// Words part at blanks, tabs and the \r a Windows line ending leaves. A word that starts with a
// quote runs to the next one, blanks included, so set color "light blue" gives three words. Quotes
// inside a word are ordinary characters, and there is no escape for a quote.
std::vector<std::string> EditorCommands::Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '"') {
            // A quote never closed takes the rest of the line: find gives npos, which min brings
            // down to the size. i then becomes size + 1, which is why the loop tests with < and
            // not !=.
            const std::size_t end = std::min(line.find('"', i + 1), line.size());
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// A blank line is a success that does nothing; an unknown first word is refused. Upper and lower
// case differ.
CommandResult EditorCommands::Run(EditorSession& session, std::string_view line) {
    const Words words = Split(line);
    if (words.empty())
        return CommandResult::Done();
    const auto found = Table().find(words[0]);
    if (found == Table().end())
        return CommandResult::Refused("unknown command \"" + words[0] + "\"");
    return found->second(session, words);
}
