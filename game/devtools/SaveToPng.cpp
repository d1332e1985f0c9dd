/*
 * Runs one coroutine over the activated skins: show the model, let it be drawn, render it into a
 * texture, then encode and write the picture. _currentModel carries the shown model over to the
 * next skin, which destroys it. The first picture that fails ends the run, and the finished
 * callback hears the outcome either way.
 */
#include "game/devtools/SaveToPng.h"

#include <fstream>

#include "platform/core/Console.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/OffscreenRenderer.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace {
// The pose of a skin in its icon, in the container's frame (y up, facing the camera).
const Vector3 kModelPosition{0, -1.2f, 0};
const Vector3 kModelEuler{0, 150, 0};
} // namespace

void SaveToPng::ProcessAllIcons() {
    std::vector<Skin> skins;
    if (SkinParameter)
        for (const Skin& skin : SkinParameter->Skins)
            if (skin.Activated)
                skins.push_back(skin);
    // With no catalogue or no activated skin the list is empty, and the capture still ends by
    // reporting success.
    StartRoutine(CaptureIcons(std::move(skins)));
}

// The list is taken by value because the coroutine outlives its caller: a reference would dangle
// after the first wait.
Routine SaveToPng::CaptureIcons(std::vector<Skin> skins) {
    for (const Skin& skin : skins) {
        ShowSkin(skin);
        // The new model is drawn, and the one before it gone, two frames on.
        co_await WaitForEndOfFrame{};
        co_await WaitForEndOfFrame{};
        if (!TakePicture(skin.Id)) {
            Finish(false);
            co_return;
        }
    }
    Object::Destroy(_currentModel.get());
    Finish(true);
}

void SaveToPng::ShowSkin(const Skin& skin) {
    Object::Destroy(_currentModel.get());
    const Prefab& model = skin.IsBaseMesh ? BaseBody : skin.Model;
    if (!model) {
        // A skin without a model leaves nothing to show; the reference is cleared so that it does
        // not outlast the destroyed model.
        _currentModel = nullptr;
        return;
    }
    GameObject* container = SkinContainer.get();
    GameObject* shown = Object::Instantiate(model, Vector3::zero(), Quaternion::identity(),
                                            container ? &container->transform() : nullptr);
    // Set after parenting, so that the pose is relative to the container wherever that stands.
    shown->transform().SetLocalPosition(kModelPosition);
    shown->transform().SetLocalRotation(Quaternion::Euler(kModelEuler));
    shown->SetActive(true); // skin models are built inactive, as pooled copies wait
    if (skin.IsBaseMesh)
        if (auto* renderer = shown->GetComponentInChildren<MeshRenderer>())
            renderer->material().color = skin.MeshColor;
    _currentModel = shown;
}

bool SaveToPng::TakePicture(const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    OffscreenRenderer* renderer = OffscreenRenderer::Current();
    RenderTexture rt(IconSize, IconSize);
    if (!renderer || !renderer->Render(rt)) {
        Console::Error("cannot render " + path + ": nothing draws off screen here (a window is needed)");
        return false;
    }
    return DumpRenderTexture(rt, path);
}

bool SaveToPng::DumpRenderTexture(const RenderTexture& rt, const std::string& pngOutPath) {
    const std::string bytes = rt.EncodeToPNG();
    std::ofstream file(pngOutPath, std::ios::binary | std::ios::trunc);
    // Flushing here brings a late write error, such as a full disk, to light before success is
    // reported. A file that did not open fails at the write.
    if (!bytes.empty() && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) &&
        file.flush())
        return true;
    Console::Error("cannot write " + pngOutPath);
    return false;
}

void SaveToPng::Finish(bool written) const {
    // The callback is optional, and calling an empty std::function would throw.
    if (finished)
        finished(written);
}
