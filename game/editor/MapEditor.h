#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/editor/EditScript.h"
#include "game/editor/EditorHost.h"
#include "game/editor/EditorSession.h"
#include "game/editor/EditorView.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class Camera;
class DevUi;

// The editor in the window: shows the session's map with the game's own drawing, from the
// camera the view moves, runs the edit script, keeps the recovery file, and draws the view's
// marks and the panels each frame.
class MapEditor final : public Component, public EditorHost {
public:
    EditorSession* session = nullptr;
    std::optional<EditScript> script;
    Camera* camera = nullptr;
    // Plays a match on a published bundle of the map in the usual game, returning when it
    // is over: the bundle's file and its catalogue entry.
    std::function<bool(const std::string& bundle, const std::string& entry, std::string& error)> play;

    // The panels and the view's marks and input, in the window's interface frame.
    void DrawInterface(DevUi& ui);
    // Screenshots asked for since the last drawing, written once it is drawn.
    std::vector<std::string> TakeScreenshots();
    // The script has quit, or failed (then with status 1).
    bool done() const { return _quit; }
    bool failed() const { return script && script->failed(); }

    std::optional<std::string> RenderPicture(std::string& error) override;
    bool Play(std::string& error) override;
    bool Screenshot(const std::string& path, std::string& error) override;
    void LookAt(float x, float y, float height) override;

private:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void Rebuild();
    void PlaceCamera();

    EditorView _view;
    Ref<GameObject> _map;
    int _builtVersion = -1;
    float _lastRecovery = 0;
    bool _quit = false;
    std::vector<std::string> _screenshots;
};
