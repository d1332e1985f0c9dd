#pragma once
#include <vector>

#include "game/editor/MapEdit.h"

// The edits made to a map, undone last first and redone in the order they were made. A new
// edit after an undo drops what could have been redone.
class EditHistory {
public:
    void Push(MapEdit edit);
    bool Undo(MapDocument& document);
    bool Redo(MapDocument& document);

    bool CanUndo() const { return !_done.empty(); }
    bool CanRedo() const { return !_undone.empty(); }

private:
    std::vector<MapEdit> _done;
    std::vector<MapEdit> _undone;
};
