/*
 * Carries out edits, undo, redo, saving and the recovery copy for the open map. A version number
 * ties them together: an edit that changes something, an undo or a redo raises it, and the saved,
 * checked and recovered versions are compared with it to tell whether there is work to do. The
 * check thus runs on demand, at the first question after a change, and its results are reused
 * until the next.
 */
#include "game/editor/EditorSession.h"

#include <algorithm>

#include "game/content/MapTemplateCheck.h"
#include "game/content/MapTemplateLoader.h"
#include "game/editor/RecoveryFile.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Console.h"
#include <filesystem>

EditorSession::EditorSession(MapDocument document, Settings settings)
    : _document(std::move(document)), _settings(std::move(settings)) {}

const std::vector<EditorProblem>& EditorSession::Problems() const {
    Check();
    return _problems;
}

const std::optional<MapTemplate>& EditorSession::AsWritten() const {
    Check();
    return _asWritten;
}

void EditorSession::Check() const {
    if (_checkedVersion == _version)
        return;
    _checkedVersion = _version;
    _problems.clear();
    _asWritten.reset();
    const std::string& label = _settings.savePath;
    try {
        // The document goes through its text, as a saved file would be read, not through the JSON
        // in memory. A ContentError leaves _asWritten empty and its own line as the one problem.
        const ContentFile file = ContentFile::Parse(_document.Text(), label);
        _asWritten = ReadMapTemplateAsWritten(file.Root());
    } catch (const ContentError& problem) {
        _problems.push_back(EditorProblem::FromLine(problem.what()));
        return;
    }
    for (const MapProblem& problem : CheckMapTemplate(*_asWritten))
        _problems.push_back(EditorProblem::Of(label, problem));
    const std::size_t spawners = _asWritten->spawners.size();
    if (spawners < static_cast<std::size_t>(_settings.teamCount))
        _problems.push_back(
            EditorProblem::Of(label, {"spawners", std::to_string(spawners) + " spawn points for " +
                                                      std::to_string(_settings.teamCount) +
                                                      " teams: a full match needs one each"}));
}

bool EditorSession::Edit(const std::vector<std::string>& sections, const std::function<void(Json&)>& change) {
    const Json before = _document.json();
    change(_document.json());
    _document.Reorder();
    MapEdit edit = MapEdit::Between(before, _document, sections);
    // An unchanged document keeps its version, so it does not become unsaved and nothing enters
    // the history.
    if (edit.empty())
        return false;
    _history.Push(std::move(edit), gesture);
    ++_version;
    return true;
}

bool EditorSession::Undo() {
    if (!_history.Undo(_document))
        return false;
    // Undoing back to the saved text still counts as unsaved, since versions only go up.
    ++_version;
    DropMissingSelection();
    return true;
}

bool EditorSession::Redo() {
    if (!_history.Redo(_document))
        return false;
    ++_version;
    DropMissingSelection();
    return true;
}

bool EditorSession::Save(const std::string& path, std::string& error) {
    std::error_code ignored;
    if (std::filesystem::path(path).has_parent_path())
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!AtomicFile::Write(path, _document.Text(), error))
        return false;
    _settings.savePath = path;
    // Saving does not raise the version, so -1, which no version equals, makes the check run again
    // under the new path.
    _checkedVersion = -1; // the problems name the file
    MarkSaved();
    // While work of an earlier run is still on offer, saving leaves the recovery file alone.
    if (!recovery)
        RecoveryFile::Remove(_settings.recoveryPath);
    return true;
}

void EditorSession::KeepRecovery() {
    if (_recoveredVersion == _version || !unsaved())
        return;
    std::string error;
    if (RecoveryFile::Write(_settings.recoveryPath, _document.Text(), error))
        _recoveredVersion = _version;
    else
        Console::Warning("editor: " + error);
}

void EditorSession::CloseRecovery() {
    if (unsaved()) {
        // -1 matches no version, so KeepRecovery writes even when this version was already
        // written.
        _recoveredVersion = -1;
        KeepRecovery();
    } else if (!recovery) {
        RecoveryFile::Remove(_settings.recoveryPath);
    }
}

void EditorSession::DropMissingSelection() {
    const Json& json = _document.json();
    std::erase_if(_selection, [&json](const MapObjectRef& ref) {
        const auto list = json.find(ref.section);
        return list == json.end() || !list->is_array() || ref.index < 0 ||
               static_cast<std::size_t>(ref.index) >= list->size();
    });
}
