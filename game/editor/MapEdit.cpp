/*
 * Records a change to a map as before and after copies of its sections, and plays it in either
 * direction. Between compares two states, Merge folds a later edit into this one, and Apply and
 * Revert both go through Put for each section, then have the document reorder itself once.
 */
#include "game/editor/MapEdit.h"

#include <algorithm>

namespace {
// Returns a copy, so later changes to the document do not reach the edit. A missing key gives
// nullopt, which is not the same as a section holding null.
std::optional<MapDocument::Json> Member(const MapDocument::Json& json, const std::string& key) {
    const auto found = json.find(key);
    return found == json.end() ? std::nullopt : std::optional(*found);
}
} // namespace

MapEdit MapEdit::Between(const MapDocument::Json& before, const MapDocument& now,
                         const std::vector<std::string>& keys) {
    MapEdit edit;
    for (const std::string& key : keys) {
        Section section{key, Member(before, key), Member(now.json(), key)};
        if (section.before != section.after)
            edit._sections.push_back(std::move(section));
    }
    return edit;
}

// A section edited from 1 to 2 and then from 2 to 3 is kept as 1 to 3. It stays listed even when
// it ends where it began.
void MapEdit::Merge(const MapEdit& later) {
    for (const Section& next : later._sections) {
        const auto same = std::ranges::find(_sections, next.key, &Section::key);
        if (same == _sections.end())
            _sections.push_back(next);
        else
            same->after = next.after;
    }
}

void MapEdit::Apply(MapDocument& document) const {
    for (const Section& section : _sections)
        Put(document.json(), section.key, section.after);
    document.Reorder();
}

void MapEdit::Revert(MapDocument& document) const {
    for (auto section = _sections.rbegin(); section != _sections.rend(); ++section)
        Put(document.json(), section->key, section->before);
    document.Reorder();
}

void MapEdit::Put(MapDocument::Json& json, const std::string& key,
                  const std::optional<MapDocument::Json>& value) {
    if (value)
        json[key] = *value;
    else
        json.erase(key);
}
