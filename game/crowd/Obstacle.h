#pragma once
#include <memory>

#include "platform/core/Vector2.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class MeshRenderer;

// A building or wall of the map: it can turn see-through when it hides the player.
class Obstacle final : public Component {
public:
    struct EditorReferences {
        Ref<MeshRenderer> Renderer;
    };

    EditorReferences references;

    bool IsTransparent() const { return _isTransparent; }
    // Wears the see-through material while transparent, its own otherwise.
    void SetTransparent(bool value, const std::shared_ptr<Material>& seeThrough);
    // Not drawn at all while hidden (the crowd shown on a screen beside a panel).
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool value);
    // Set-up of obstacle templates: a box standing on the ground, 0.8 of the mesh's height.
    void CreateBoxCollider3D(const Vector2& size);

private:
    void Awake() override;

    std::shared_ptr<Material> _baseMaterial;
    bool _isTransparent = false;
    bool _isHidden = false;
};
