/*
 * Handles the material a renderer wears, shared until material() makes a private copy, and picks
 * the colour to draw.
 */
#include "platform/graphics/MeshRenderer.h"

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    // Makes the next material() call copy again, so that it cannot change a material others wear.
    _ownsMaterial = false;
}

Material& MeshRenderer::material() {
    if (!_ownsMaterial) {
        _sharedMaterial =
            _sharedMaterial ? std::make_shared<Material>(*_sharedMaterial) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_sharedMaterial;
}

Color MeshRenderer::DrawColor() const {
    if (_block.HasColor())
        return _block.GetColor();
    return _sharedMaterial ? _sharedMaterial->color : Color{1, 1, 1, 1};
}
