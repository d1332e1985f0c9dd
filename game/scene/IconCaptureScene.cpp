/*
 * Builds a scene that takes pictures of the skins and registers it as the engine's scene 0.
 * Register loads the content once and leaves a builder with the engine. When that builder runs,
 * Assemble makes the turned container, puts the camera inside it and creates the capture
 * component. The component's fields are all filled before ProcessAllIcons starts it.
 */
#include "game/scene/IconCaptureScene.h"

#include <memory>

#include "game/content/GameContentLoader.h"
#include "game/devtools/SaveToPng.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
// The container's frame has y up and faces the camera along +z (heights grow toward -z).
const Vector3 kContainerEuler{-90, 0, 0};
// Far enough that the tallest hat and the widest figure stay in a square view.
const Vector3 kCameraPosition{0, -0.05f, -6.2f};
// At 6.2 units away, 26 degrees shows a square about 2.9 units wide: 2 * 6.2 * tan(13°).
constexpr float kFieldOfView = 26;
const Color kClear{0, 0, 0, 0};

// The unit's built-in body, which base-body skins wear recoloured.
Prefab BaseBody() {
    // Each body built gets a Material of its own, so recolouring one leaves the others as they
    // were.
    return {"Body", [] {
                GameObject* body = GameObject::Create("Body");
                body->AddComponent<MeshRenderer>(MeshKind::UnitBody, std::make_shared<Material>());
                return body;
            }};
}
} // namespace

void IconCaptureScene::Assemble(const SkinParameter& skins, const std::string& folder,
                                std::function<void(bool written)> finished) {
    GameObject* container = GameObject::Create("SkinContainer");
    container->transform().SetLocalRotation(Quaternion::Euler(kContainerEuler));
    // As a child of the container, the camera takes kCameraPosition in the container's turned
    // frame.
    GameObject* cameraObject = GameObject::Create("Main Camera", &container->transform());
    cameraObject->SetTag(Tag::MainCamera);
    cameraObject->transform().SetLocalPosition(kCameraPosition);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = kFieldOfView;
    camera->backgroundColor = kClear;

    auto* capture = GameObject::Create("SaveToPng")->AddComponent<SaveToPng>();
    capture->SkinContainer = container;
    // Only the address is stored, so the catalogue must outlive the capture component.
    capture->SkinParameter = &skins;
    capture->BaseBody = BaseBody();
    capture->folder = folder;
    capture->finished = std::move(finished);
    capture->ProcessAllIcons();
}

void IconCaptureScene::Register(Engine& engine, const std::string& contentDir, const std::string& folder,
                                std::function<void(bool written)> finished) {
    auto content = std::make_shared<const GameContent>(LoadGameContent(contentDir));
    // The builder shares ownership of the content, which keeps the skins' address valid after
    // Register returns.
    engine.RegisterScene(0, [content, folder, finished] { Assemble(content->skins, folder, finished); });
}
