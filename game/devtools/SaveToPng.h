#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/content/SkinParameter.h"
#include "game/crowd/Skin.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

class RenderTexture;

// Renders one icon per skin of the catalogue through the main camera and writes each as
// "<folder>/<skin id>.png". The skins take turns under SkinContainer, in the pose the
// selection screens show them in.
class SaveToPng final : public Component {
public:
    static constexpr int IconSize = 256;

    Ref<GameObject> SkinContainer; // the skins are shown under its transform
    const ::SkinParameter* SkinParameter = nullptr;
    // The unit's built-in body, which base-body skins wear recoloured (they have no model).
    Prefab BaseBody;
    std::string folder = ".";
    // Told once the capture ends: true when every icon was written.
    std::function<void(bool written)> finished;

    void ProcessAllIcons();
    // False, with a console line, when the picture cannot be rendered or written.
    bool TakePicture(const std::string& name);
    static bool DumpRenderTexture(const RenderTexture& rt, const std::string& pngOutPath);

private:
    Routine CaptureIcons(std::vector<Skin> skins);
    void ShowSkin(const Skin& skin);
    void Finish(bool written) const;

    Ref<GameObject> _currentModel;
};
