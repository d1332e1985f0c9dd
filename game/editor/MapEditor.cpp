#include "game/editor/MapEditor.h"

#include <algorithm>

#include "game/editor/EditorPanels.h"
#include "game/editor/MapPublisher.h"
#include "game/editor/RecoveryFile.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/RenderTexture.h"

namespace {
// The bundle's picture: a square view of the whole map.
constexpr int kPictureSide = 256;
} // namespace

void MapEditor::Start() {
    _view.Frame(session->document().size());
    PlaceCamera();
    Rebuild();
}

void MapEditor::Update() {
    // A screenshot asked for waits for its drawing before the script goes on.
    if (script && _screenshots.empty()) {
        script->Step(*session, Time::runTime);
        _quit = script->quit() || script->failed();
    }
    if (session->version() != _builtVersion)
        Rebuild();
    PlaceCamera();
    if (Time::unscaledTime - _lastRecovery >= RecoveryFile::kIntervalSeconds) {
        _lastRecovery = Time::unscaledTime;
        session->KeepRecovery();
    }
}

void MapEditor::OnApplicationQuit() {
    session->CloseRecovery();
}

// The game's own map object, built again from the map as written whenever it changes; a
// map whose values do not read yet keeps the last one that did.
void MapEditor::Rebuild() {
    _builtVersion = session->version();
    const std::optional<MapTemplate>& map = session->AsWritten();
    if (!map)
        return;
    if (GameObject* old = _map.get())
        Object::DestroyImmediate(old);
    MapInfo& info = MapBuilder::Build(*map);
    info.Map->SetActive(true);
    _map = info.Map->transform().parent() ? &info.Map->transform().parent()->gameObject() : info.Map.get();
    if (camera)
        camera->backgroundColor = map->look.sky;
}

void MapEditor::PlaceCamera() {
    if (!camera)
        return;
    camera->transform().SetPosition({_view.x, _view.y, -_view.height});
    // Close to the ground, the depth buffer tells the lawns from the ground under them.
    constexpr float kTallest = 110; // the highest building, and some
    camera->nearClipPlane = std::max(0.3f, _view.height - kTallest);
    camera->farClipPlane = std::max(1000.0f, _view.height * 3);
}

void MapEditor::DrawInterface(DevUi& ui) {
    if (!camera)
        return;
    _view.Frame(ui, *session, *camera);
    EditorPanels::Draw(ui, *session, _view);
}

std::vector<std::string> MapEditor::TakeScreenshots() {
    return std::exchange(_screenshots, {});
}

std::optional<std::string> MapEditor::RenderPicture(std::string& error) {
    OffscreenRenderer* renderer = OffscreenRenderer::Current();
    if (!renderer || !camera) {
        error = "the picture is rendered in the window";
        return std::nullopt;
    }
    const EditorView kept = _view;
    _view.Frame(session->document().size(), true);
    PlaceCamera();
    RenderTexture picture(kPictureSide, kPictureSide);
    const bool drawn = renderer->Render(picture);
    _view = kept;
    PlaceCamera();
    if (!drawn) {
        error = "nothing to draw the picture with";
        return std::nullopt;
    }
    return picture.EncodeToPNG();
}

bool MapEditor::Play(std::string& error) {
    if (!play) {
        error = "this editor cannot start a match";
        return false;
    }
    const std::optional<std::string> picture = RenderPicture(error);
    if (!picture)
        return false;
    const std::optional<MapPublisher::Bundle> bundle =
        MapPublisher::Write(*session, session->settings().playDir, *picture, error);
    return bundle && play(bundle->path, bundle->entry, error);
}

bool MapEditor::Screenshot(const std::string& path, std::string&) {
    _screenshots.push_back(path);
    return true;
}

void MapEditor::LookAt(float x, float y, float height) {
    _view.x = x;
    _view.y = y;
    _view.height = std::clamp(height, EditorView::kLowest, EditorView::kHighest);
    PlaceCamera();
}
