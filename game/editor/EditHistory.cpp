/*
 * Moves edits between two stacks, reverting them on undo and applying them again on redo.
 */
#include "game/editor/EditHistory.h"

void EditHistory::Push(MapEdit edit, const std::string& gesture) {
    if (!gesture.empty() && gesture == _gesture && !_done.empty() && _undone.empty()) {
        _done.back().Merge(edit);
        return;
    }
    _done.push_back(std::move(edit));
    _undone.clear();
    _gesture = gesture;
}

bool EditHistory::Undo(MapDocument& document) {
    if (_done.empty())
        return false;
    // Otherwise, after an undo and a redo, a push of the same gesture would merge into the redone
    // edit.
    _gesture.clear();
    _done.back().Revert(document);
    _undone.push_back(std::move(_done.back()));
    _done.pop_back();
    return true;
}

bool EditHistory::Redo(MapDocument& document) {
    if (_undone.empty())
        return false;
    _undone.back().Apply(document);
    _done.push_back(std::move(_undone.back()));
    _undone.pop_back();
    return true;
}
