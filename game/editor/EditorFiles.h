#pragma once
#include <string>

#include "game/editor/EditorSession.h"

// Where the editor keeps a map's work, under the player's data folder: maps/<name>.json
// (what Save writes), recovery/<name>.json (the work saved on a timer), play/<name>.json
// (what a played match reads) and published/ (the bundles).
class EditorFiles {
public:
    // A map's name as files and the catalogue use it: letters, digits, '_' and '-'.
    static bool IsPlainName(const std::string& name);

    // Opens `map` for editing: a template file (a path ending in ".json"), the work saved
    // under that name before, the content's template or shipped bundle of that name, or a
    // new map. Throws std::invalid_argument with the reason when it cannot.
    static EditorSession Open(const std::string& map, const std::string& contentDir,
                              const std::string& editorDir);
};
