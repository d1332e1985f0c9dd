/*
 * Turns the map check's findings and the reader's error lines into one printable line each, with
 * the object they point at when the text names one, as in "buildings[2]".
 */
#include "game/editor/EditorProblem.h"

#include <regex>

namespace {
std::optional<MapObjectRef> Named(const std::string& text, const std::regex& pattern) {
    std::smatch match;
    // At most 8 digits, so std::stoi cannot overflow an int and throw.
    if (!std::regex_search(text, match, pattern) || !MapObjectKind::BySection(match[1].str()) ||
        match[2].length() > 8)
        return std::nullopt;
    return MapObjectRef{match[1].str(), std::stoi(match[2].str())};
}
} // namespace

EditorProblem EditorProblem::Of(const std::string& label, const MapProblem& problem) {
    static const std::regex where(R"(^(\w+)\[(\d+)\])");
    std::string line = label + ": ";
    if (!problem.where.empty())
        line += problem.where + ": ";
    return {line + problem.reason, Named(problem.where, where)};
}

EditorProblem EditorProblem::FromLine(const std::string& line) {
    static const std::regex named(R"(: (\w+)\[(\d+)\])");
    return {line, Named(line, named)};
}
