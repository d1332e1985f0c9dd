#pragma once
#include <memory>
#include <vector>

#include "game/crowd/GameLayer.h"
#include "platform/graphics/Material.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class Camera;
class FollowTarget;
class Obstacle;

// Makes see-through the buildings that stand between the camera and the point the camera
// rig follows (the player's leader), and gives them back their own look once they no
// longer hide it. One ray along the line of sight per frame. With a clear view asked for
// (a screen showing the crowd beside its panel), the buildings in front of the crowd
// around that point are not drawn at all.
class TransparencyManager final : public SceneSingleton<TransparencyManager> {
public:
    struct EditorReferences {
        std::shared_ptr<Material> transparentMaterial;
    };

    EditorReferences references;

    const std::shared_ptr<Material>& TransparentMaterial() const { return references.transparentMaterial; }
    bool ClearView() const { return _clearView; }
    void SetClearView(bool clear) { _clearView = clear; }
    // Ground units around the followed point that a clear view keeps free: a crowd at home.
    static constexpr float ClearViewRadius = 2.5f;

private:
    // After the rig's follow has moved it, so the frame drawn is the frame tested.
    int ExecutionOrder() const override { return 100; }
    void Awake() override;
    void LateUpdate() override;

    // The buildings on the lines of sight: to the followed point, and with a clear view to
    // points around it too.
    std::vector<RaycastHit> InTheWay(const Vector3& camera, const Vector3& followed) const;
    void ShowThrough(const std::vector<RaycastHit>& hits);
    void RestoreAll();
    bool IsTracked(const Obstacle* obstacle) const;
    bool HitThisFrame(const Obstacle* obstacle) const;

    LayerMask _obstacleLayer{GameLayer::Obstacle};
    LayerMask _transparentObjectLayer{GameLayer::TransparentObject};
    LayerMask _transparentLayerMask = _obstacleLayer | _transparentObjectLayer;
    bool _clearView = false;
    Ref<FollowTarget> _followTarget;
    Ref<Camera> _mainCamera;
    std::vector<Ref<Obstacle>> _currentTransparentObjects;
    // This frame's obstacles on the ray; a member so that its storage is reused.
    std::vector<Obstacle*> _hitThisFrame;
};
