#pragma once
#include <optional>
#include <string>

#include "game/content/MapTemplateCheck.h"
#include "game/editor/MapObjectKind.h"

// One line of the map's check, as --check-content prints it, and the object it is about
// when it names one (selecting the line selects the object).
struct EditorProblem {
    std::string line;
    std::optional<MapObjectRef> object;

    static EditorProblem Of(const std::string& label, const MapProblem& problem);
    // A line of the reader's own ("file: buildings[2].color: ..."), naming its object.
    static EditorProblem FromLine(const std::string& line);
};
