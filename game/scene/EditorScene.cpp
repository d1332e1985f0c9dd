/*
 * Builds the camera and the editor, then links editor and session both ways. The editor is given
 * the session's address, so the session must outlive the editor's use of it.
 */
#include "game/scene/EditorScene.h"

#include "game/editor/MapEditor.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

MapEditor& EditorScene::Assemble(EditorSession& session, std::optional<EditScript> script) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Tag::MainCamera);
    auto* editor = GameObject::Create("MapEditor")->AddComponent<MapEditor>();
    editor->camera = cameraObject->AddComponent<Camera>();
    editor->session = &session;
    editor->script = std::move(script);
    session.host = editor;
    return *editor;
}
