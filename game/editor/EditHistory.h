#pragma once
#include <string>
#include <vector>

#include "game/editor/MapEdit.h"

// The edits made to a map, undone last first and redone in the order they were made. A new
// edit after an undo drops what could have been redone.
class EditHistory {
public:
    // `gesture` names one continuing change (a dragged field): its edits while it lasts,
    // one after the other, undo as one. Empty: an edit of its own.
    void Push(MapEdit edit, const std::string& gesture = {});
    bool Undo(MapDocument& document);
    bool Redo(MapDocument& document);

    bool CanUndo() const { return !_done.empty(); }
    bool CanRedo() const { return !_undone.empty(); }

private:
    std::vector<MapEdit> _done;
    std::vector<MapEdit> _undone;
    std::string _gesture; // of the last edit, while it can still grow
};
