#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The map being edited, as its template file holds it: members keep the order they were
// read or made in, so that a saved file reads like the last one and its diffs stay small.
class MapDocument {
public:
    using Json = nlohmann::ordered_json;

    // A square of `size` with the default look, walls and nothing on it.
    static MapDocument New(const std::string& name, float size);
    // A template's text; throws std::invalid_argument when it is not a JSON object.
    static MapDocument Parse(const std::string& text);

    // The file: one member a line, one list entry a line, as the map tools write.
    std::string Text() const;

    // Puts the sections back in the files' order, after one was added.
    void Reorder();

    Json& json() { return _json; }
    const Json& json() const { return _json; }
    std::string name() const;
    float size() const;

private:
    Json _json;
};

// A number as the map files write it: whole numbers without a fraction, others to
// hundredths.
MapDocument::Json Tidy(double value);
