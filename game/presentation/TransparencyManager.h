#pragma once
#include <memory>

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

// Holds the see-through material of buildings that hide the player; the line-of-sight
// pass comes with the occluders' own work.
class TransparencyManager final : public Component {
public:
    struct EditorReferences {
        std::shared_ptr<Material> transparentMaterial;
    };

    static TransparencyManager* Instance;

    EditorReferences references;

    const std::shared_ptr<Material>& TransparentMaterial() const { return references.transparentMaterial; }

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
