#pragma once

class DevUi;
class EditorSession;
class EditorView;

// The editor's panels: the tools and file commands on the left, what the tool in hand edits
// on the right (the selection, the map's look, the map itself), and the check's problems
// with the status line below. Every button and field runs an editor command.
class EditorPanels {
public:
    static void Draw(DevUi& ui, EditorSession& session, EditorView& view);
};
