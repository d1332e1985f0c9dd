#pragma once
#include <optional>

#include "game/editor/EditScript.h"

class EditorSession;
class MapEditor;

// The map editor's scene: a camera looking straight down and the editor, which builds the
// session's map under it.
namespace EditorScene {
MapEditor& Assemble(EditorSession& session, std::optional<EditScript> script);
} // namespace EditorScene
