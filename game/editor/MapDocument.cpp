/*
 * Holds a map as ordered JSON and writes it back in a fixed layout. Parsing and Reorder both pass
 * through Ordered, which puts the known sections in file order and keeps unknown ones after them,
 * so nothing read is lost. Text then spreads each filled section over lines, one entry a line, and
 * leaves everything deeper to Inline.
 */
#include "game/editor/MapDocument.h"

#include <cmath>
#include <stdexcept>

namespace {
using Json = MapDocument::Json;

// The sections of a template in the order the files list them; members the editor does not
// know (added by a newer game) follow in the order they came.
constexpr const char* kSectionOrder[] = {
    "name",      "size",    "look",     "nbMinionMax", "refillShareOfMatch", "refillOnSchedule",
    "walls",     "streets", "parks",    "spawners",    "botSpawns",          "interestPoints",
    "buildings", "trees",   "obstacles"};

// The ordered JSON keeps insertion order, so sorting means building a new object: "size", "extra",
// "name" comes out as "name", "size", "extra".
Json Ordered(const Json& read) {
    Json ordered = Json::object();
    for (const char* key : kSectionOrder)
        if (read.contains(key))
            ordered[key] = read[key];
    for (const auto& [key, value] : read.items())
        if (!ordered.contains(key))
            ordered[key] = value;
    return ordered;
}

// One value on one line, spaced as the map tools write it.
std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string text = "{";
        // Text longer than its opening bracket means a member came before, so a comma is due; an
        // empty object ends as "{}".
        for (const auto& [key, member] : value.items())
            text += (text.size() > 1 ? ", " : "") + Json(key).dump() + ": " + Inline(member);
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (const Json& item : value)
            text += (text.size() > 1 ? ", " : "") + Inline(item);
        return text + "]";
    }
    return value.dump();
}

Json DefaultLook() {
    return Json::parse(R"({
        "sky": "#93C3EA", "ground": "#C9C2B2", "outskirts": "#AFA898", "pavement": "#CCC6BA",
        "kerb": "#EFEBE2", "street": "#3E444F", "park": "#8DBF6A", "canopy": "#4F8A3C",
        "trunk": "#7A5B3E", "crown": "#F7C431", "gem": "#D3264B", "windows": "#34445C",
        "roofs": "#8D9097", "markings": "#EDE9DC",
        "sun": {"azimuth": 235, "elevation": 53, "color": "#B3AB99"},
        "skyLight": "#78829A", "groundLight": "#45403A", "shadowStrength": 0.42,
        "haze": {"color": "#C9D8E6", "start": 140, "end": 650}, "seeThroughOpacity": 0.3})");
}
} // namespace

Json Tidy(double value) {
    const double hundredths = std::round(value * 100) / 100;
    // Whole values become integers, so 12.004 is written 12 and not 12.0, while 0.126 becomes
    // 0.13. The bound keeps the cast within the range of long long.
    if (hundredths == std::floor(hundredths) && std::fabs(hundredths) < 1e15)
        return static_cast<long long>(hundredths);
    return hundredths;
}

MapDocument MapDocument::New(const std::string& name, float size) {
    MapDocument document;
    Json& json = document._json;
    json["name"] = name;
    json["size"] = Tidy(size);
    json["look"] = DefaultLook();
    // Pairs that each start with a string make the library read this list as an object, not an
    // array.
    json["walls"] = Json{{"height", 2.5}, {"thickness", 4}, {"color", "#6B7280"}};
    // The members are added in the order of kSectionOrder, so a new document needs no Reorder.
    for (const char* list :
         {"streets", "parks", "spawners", "botSpawns", "interestPoints", "buildings", "trees"})
        json[list] = Json::array();
    return document;
}

MapDocument MapDocument::Parse(const std::string& text) {
    // With exceptions off, bad syntax gives a discarded value, so it ends in the same
    // invalid_argument as text that is not an object.
    Json read = Json::parse(text, nullptr, false);
    if (read.is_discarded() || !read.is_object())
        throw std::invalid_argument("not a map template: expected a JSON object");
    MapDocument document;
    document._json = Ordered(read);
    return document;
}

std::string MapDocument::Text() const {
    std::string text = "{\n";
    // Counts down the members still to come, so that the last one gets no comma, which JSON does
    // not allow.
    std::size_t left = _json.size();
    for (const auto& [key, value] : _json.items()) {
        const std::string comma = --left > 0 ? "," : "";
        const std::string head = "  " + Json(key).dump() + ": ";
        // An empty list or object skips the spread form and stays on its line as "[]" or "{}".
        if (value.is_array() && !value.empty()) {
            text += head + "[\n";
            for (std::size_t i = 0; i < value.size(); ++i)
                text += "    " + Inline(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
            text += "  ]" + comma + "\n";
        } else if (value.is_object() && !value.empty()) {
            text += head + "{\n";
            std::size_t members = value.size();
            for (const auto& [name, member] : value.items())
                text += "    " + Json(name).dump() + ": " + Inline(member) + (--members > 0 ? ",\n" : "\n");
            text += "  }" + comma + "\n";
        } else {
            text += head + Inline(value) + comma + "\n";
        }
    }
    return text + "}\n";
}

void MapDocument::Reorder() {
    // Replaces the whole object: references and iterators taken from json() before this call are
    // no longer valid.
    _json = Ordered(_json);
}

std::string MapDocument::name() const {
    const auto found = _json.find("name");
    return found != _json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

float MapDocument::size() const {
    const auto found = _json.find("size");
    // A missing or non-numeric size counts as 0, so callers must be ready for a map without
    // extent.
    return found != _json.end() && found->is_number() ? found->get<float>() : 0.0f;
}
