/*
 * Reads the quoted includes of a source tree and answers questions about them by path alone. Read
 * gathers the sources; the other functions work on the list they are given, so a test can hand
 * them an invented one. Unplaced and Upward compare the floors of the folders GameFolder names,
 * while Circles merges files into units, finds the strongly connected components of their graph
 * and keeps those holding a circle longer than two.
 */
#include "tests/layering/IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace IncludeGraph {
namespace {
// Dropping the extension makes a header and its source one node, so A.cpp including A.h is no
// edge.
std::string UnitOf(const std::string& path) {
    return std::filesystem::path(path).replace_extension().string();
}

int FloorOf(const std::string& folder, const Floors& floors) {
    for (size_t floor = 0; floor < floors.size(); ++floor)
        if (std::find(floors[floor].begin(), floors[floor].end(), folder) != floors[floor].end())
            return static_cast<int>(floor);
    // Minus one sorts below floor 0: Upward therefore counts an include from an unplaced folder
    // into a placed one, but not the reverse.
    return -1;
}

using Graph = std::map<std::string, std::set<std::string>>;

// The units of game/ and the units each includes, but itself.
Graph UnitGraph(const std::vector<Source>& sources) {
    // The known units are gathered first, so that an include of a file that was not read never
    // becomes an edge.
    std::set<std::string> known;
    for (const Source& source : sources)
        if (!GameFolder(source.path).empty())
            known.insert(UnitOf(source.path));
    Graph graph;
    for (const Source& source : sources) {
        if (GameFolder(source.path).empty())
            continue;
        const std::string from = UnitOf(source.path);
        // Gives a unit without includes an empty entry too: Components and OnlyPairs look units up
        // with at, which throws for a missing key.
        graph[from];
        for (const std::string& included : source.includes) {
            const std::string to = UnitOf(included);
            if (to != from && known.contains(to))
                graph[from].insert(to);
        }
    }
    return graph;
}

// Tarjan's strongly connected components.
std::vector<std::vector<std::string>> Components(const Graph& graph) {
    // index is the order of first visit; low is the earliest index found reachable through units
    // still on the stack.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> components;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        index[unit] = low[unit] = next++;
        stack.push_back(unit);
        onStack.insert(unit);
        for (const std::string& to : graph.at(unit)) {
            if (!index.contains(to)) {
                visit(to);
                low[unit] = std::min(low[unit], low[to]);
            } else if (onStack.contains(to)) {
                // A unit already off the stack belongs to a finished component and must not lower
                // this one.
                low[unit] = std::min(low[unit], index[to]);
            }
        }
        // An earlier unit can be reached from here, so this one stays on the stack for that unit's
        // component to collect.
        if (low[unit] != index[unit])
            return;
        std::vector<std::string> component;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            component.push_back(member);
        } while (member != unit);
        std::sort(component.begin(), component.end());
        components.push_back(std::move(component));
    };
    for (const auto& [unit, includes] : graph)
        if (!index.contains(unit))
            visit(unit);
    return components;
}

// A component holds only circles of two when each of its includes is answered by one back
// and those pairs form a tree: any other include, or a ring of pairs, closes a longer circle.
bool OnlyPairs(const std::vector<std::string>& component, const Graph& graph) {
    const std::set<std::string> members(component.begin(), component.end());
    size_t pairs = 0;
    for (const std::string& from : component)
        for (const std::string& to : graph.at(from)) {
            if (!members.contains(to))
                continue;
            if (!graph.at(to).contains(from))
                return false;
            ++pairs;
        }
    // Each pair was counted from both ends. A hub with two partners gives 4 / 2 = 2 = 3 - 1, a
    // tree; three units all paired give 6 / 2 = 3, a ring.
    return pairs / 2 == component.size() - 1;
}
} // namespace

std::vector<Source> Read(const std::filesystem::path& root, const std::vector<std::string>& folders) {
    // The backslash before the last quote keeps the raw string from ending there. Includes in
    // angle brackets do not match.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Source> sources;
    for (const std::string& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            // Forward slashes on every platform, since the other functions test for prefixes such
            // as "game/".
            Source source{std::filesystem::relative(entry.path(), root).generic_string(), {}};
            std::ifstream file(entry.path());
            std::smatch match;
            for (std::string line; std::getline(file, line);)
                if (std::regex_search(line, match, kInclude))
                    source.includes.push_back(match[1]);
            sources.push_back(std::move(source));
        }
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

std::string GameFolder(const std::string& path) {
    if (!path.starts_with("game/"))
        return {};
    // Searching from 5 skips "game/": for "game/ui/UIManager.h" the slash is at 7 and two
    // characters are taken. A file directly in game/ has no folder.
    const size_t slash = path.find('/', 5);
    return slash == std::string::npos ? std::string() : path.substr(5, slash - 5);
}

std::vector<std::string> Unplaced(const std::vector<Source>& sources, const Floors& floors) {
    // A set, so a folder with many sources is named once.
    std::set<std::string> unplaced;
    for (const Source& source : sources)
        if (const std::string folder = GameFolder(source.path);
            !folder.empty() && FloorOf(folder, floors) < 0)
            unplaced.insert(folder);
    return {unplaced.begin(), unplaced.end()};
}

std::vector<Include> Upward(const std::vector<Source>& sources, const Floors& floors) {
    std::vector<Include> upward;
    for (const Source& source : sources) {
        const std::string folder = GameFolder(source.path);
        if (folder.empty())
            continue;
        for (const std::string& included : source.includes)
            if (const std::string to = GameFolder(included);
                !to.empty() && FloorOf(to, floors) > FloorOf(folder, floors))
                upward.push_back({source.path, included});
    }
    return upward;
}

std::vector<Include> IntoGameFromPlatform(const std::vector<Source>& sources) {
    std::vector<Include> found;
    for (const Source& source : sources)
        if (source.path.starts_with("platform/"))
            for (const std::string& included : source.includes)
                if (included.starts_with("game/"))
                    found.push_back({source.path, included});
    return found;
}

std::vector<std::vector<std::string>> Circles(const std::vector<Source>& sources) {
    const Graph graph = UnitGraph(sources);
    std::vector<std::vector<std::string>> circles;
    for (std::vector<std::string>& component : Components(graph))
        if (component.size() > 2 && !OnlyPairs(component, graph))
            circles.push_back(std::move(component));
    std::sort(circles.begin(), circles.end());
    return circles;
}
} // namespace IncludeGraph
