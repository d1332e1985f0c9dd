#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/editor/MapDocument.h"

// One undoable change of a map: the sections it touched, as they were and as they became
// (absent: the section did not exist). Undoing puts back exactly what was there.
class MapEdit {
public:
    struct Section {
        std::string key;
        std::optional<MapDocument::Json> before;
        std::optional<MapDocument::Json> after;
    };

    // The difference between `before` and the document as it is now, over `keys`.
    static MapEdit Between(const MapDocument::Json& before, const MapDocument& now,
                           const std::vector<std::string>& keys);

    bool empty() const { return _sections.empty(); }
    // This edit followed by `later`, as one: what it changed first and where `later` left it.
    void Merge(const MapEdit& later);
    void Apply(MapDocument& document) const;
    void Revert(MapDocument& document) const;

private:
    static void Put(MapDocument::Json& json, const std::string& key,
                    const std::optional<MapDocument::Json>& value);

    std::vector<Section> _sections;
};
