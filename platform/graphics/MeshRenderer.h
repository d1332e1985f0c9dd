#pragma once
#include <memory>

#include "platform/graphics/Material.h"
#include "platform/graphics/MaterialPropertyBlock.h"
#include "platform/graphics/MeshKind.h"
#include "platform/graphics/ShadowShape.h"
#include "platform/scene/Component.h"

// Draws one mesh at its object's pose with a material. Without a material it draws white.
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind mesh, std::shared_ptr<Material> material = nullptr)
        : mesh(mesh), _sharedMaterial(std::move(material)) {}

    MeshKind mesh = MeshKind::Box;
    // Kept by the renderer whatever material it wears, so a see-through building still
    // shades the street.
    ShadowShape shadow = ShadowShape::None;

    const std::shared_ptr<Material>& sharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call copies the shared one, which this
    // renderer wears from then on, so changes to it touch no other renderer.
    Material& material();

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

    // The colour drawn: the block's when set, else the material's.
    Color DrawColor() const;
    bool IsTransparent() const { return _sharedMaterial && _sharedMaterial->transparent; }
    Shading DrawShading() const { return _sharedMaterial ? _sharedMaterial->shading : Shading::Lit; }

private:
    std::shared_ptr<Material> _sharedMaterial;
    bool _ownsMaterial = false;
    MaterialPropertyBlock _block;
};
