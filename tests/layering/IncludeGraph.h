#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The quoted includes of the sources, and the rules the layering test holds them to.
// A unit is a header with its source: "game/crowd/MinionBase" stands for both files.
namespace IncludeGraph {
struct Source {
    std::string path;                  // from the source root: "game/crowd/MinionBase.cpp"
    std::vector<std::string> includes; // the quoted ones, as written
};

struct Include {
    std::string from; // a source's path
    std::string to;   // what it includes
    bool operator==(const Include&) const = default;
};

// game/'s folders from the bottom floor up: a folder may include its own floor and those
// below it.
using Floors = std::vector<std::vector<std::string>>;

// Every .h and .cpp under these folders of the root, in path order.
std::vector<Source> Read(const std::filesystem::path& root, const std::vector<std::string>& folders);

// The folder of game/ a path lies in ("ui" for "game/ui/UIManager.h"); empty outside game/.
std::string GameFolder(const std::string& path);

// Folders of game/ that hold sources but stand on no floor.
std::vector<std::string> Unplaced(const std::vector<Source>& sources, const Floors& floors);

// Includes from a folder of game/ into a folder of a higher floor.
std::vector<Include> Upward(const std::vector<Source>& sources, const Floors& floors);

// Includes of game/ from a source of platform/.
std::vector<Include> IntoGameFromPlatform(const std::vector<Source>& sources);

// Groups of three or more units of game/ that an include circle runs through, each sorted:
// two units that include each other are allowed, as long as no longer circle joins them to
// others.
std::vector<std::vector<std::string>> Circles(const std::vector<Source>& sources);
} // namespace IncludeGraph
