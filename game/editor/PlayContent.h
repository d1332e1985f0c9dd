#pragma once
#include <optional>
#include <string>

// The content a match on a map being edited plays with: the game's own, seen through links
// in a folder of the editor's, with a catalogue that also lists the map's bundle.
class PlayContent {
public:
    // The folder, made under `playDir` from `contentDir` with `entry` (a catalogue line)
    // added in place of any map of the same name; nothing with `error` when it cannot be.
    static std::optional<std::string> Make(const std::string& contentDir, const std::string& playDir,
                                           const std::string& entry, std::string& error);
};
