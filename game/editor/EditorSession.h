#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/editor/CommandResult.h"
#include "game/editor/EditHistory.h"
#include "game/editor/EditorProblem.h"
#include "game/editor/MapDocument.h"
#include "game/editor/MapObjectKind.h"
#include "game/spawn/MapTemplate.h"
#include <optional>

class EditorHost;

// One map open in the editor: the document, its undo history, what is selected and copied,
// the tool in hand, and where it is saved and published. Every tool's button and every line
// of an edit script is a command run on it (EditorCommands), so that both do the same.
class EditorSession {
public:
    struct Settings {
        std::string savePath;     // where Save writes the template
        std::string publishDir;   // where Publish writes the bundle unless told
        std::string recoveryPath; // the work saved on a timer, for a crash
        std::string playDir;      // where the bundle a played match reads is written
        int teamCount = 10;       // the teams of a match: each needs a spawn point
    };
    using Json = MapDocument::Json;

    EditorSession(MapDocument document, Settings settings);

    const MapDocument& document() const { return _document; }
    const Settings& settings() const { return _settings; }
    // Bumped by every change of the document, undo and redo included.
    int version() const { return _version; }
    bool unsaved() const { return _version != _savedVersion; }
    bool CanUndo() const { return _history.CanUndo(); }
    bool CanRedo() const { return _history.CanRedo(); }

    // The map's problems, as the content check reports them, and a map made for others must
    // also seat every team of a full match (the game plays fewer teams on fewer spawn
    // points); empty when it can be published.
    const std::vector<EditorProblem>& Problems() const;
    // The map as written, when its values read (however its objects lie): what the view draws.
    const std::optional<MapTemplate>& AsWritten() const;

    // Changes the document's `sections` in `change`, as one undoable edit; false when
    // nothing changed.
    bool Edit(const std::vector<std::string>& sections, const std::function<void(Json&)>& change);
    bool Undo();
    bool Redo();
    // Writes the template to `path`, which becomes the save path; false with `error`.
    bool Save(const std::string& path, std::string& error);
    void MarkSaved() { _savedVersion = _version; }

    std::vector<MapObjectRef>& selection() { return _selection; }
    const std::vector<MapObjectRef>& selection() const { return _selection; }
    // The selected objects that still exist (an undo may have taken one away).
    void DropMissingSelection();
    std::vector<std::pair<std::string, Json>>& clipboard() { return _clipboard; }

    // Work of an earlier run that ended unsaved, offered back (recover, discard-recovery).
    std::optional<std::string> recovery;
    // Writes the document to the recovery file when it changed since it was last written.
    void KeepRecovery();
    // At exit: unsaved work stays in the recovery file, saved work needs none.
    void CloseRecovery();

    std::string tool = "select";
    // While set, the edits made undo as one (a field being dragged); see EditHistory.
    std::string gesture;
    float grid = 1; // the step points snap to; 0: none
    EditorHost* host = nullptr;

private:
    MapDocument _document;
    Settings _settings;
    EditHistory _history;
    int _version = 0;
    int _savedVersion = 0;
    int _recoveredVersion = 0;
    std::vector<MapObjectRef> _selection;
    std::vector<std::pair<std::string, Json>> _clipboard;
    void Check() const;

    mutable int _checkedVersion = -1;
    mutable std::vector<EditorProblem> _problems;
    mutable std::optional<MapTemplate> _asWritten;
};
