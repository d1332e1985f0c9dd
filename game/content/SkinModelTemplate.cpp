/*
 * Turns a skin's list of primitives into a prefab: a name and a function that builds one instance
 * per call. Build does the conversions once and stores the results in that function, so an
 * instance only creates objects and shares the materials. Each instance is a root with the body's
 * pose, a node that cancels that pose, and one rendered piece per part below it. ApplyTemplatePose
 * sets the root's pose both here and for an instance that gets a new parent.
 */
#include "game/content/SkinModelTemplate.h"

#include <memory>
#include <vector>

#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace {
// The built-in body's pose under its unit (see the unit templates).
const Vector3 kBodyEuler{-90, 0, 0};

MeshKind KindOf(SkinModelPart::Shape shape) {
    switch (shape) {
    case SkinModelPart::Shape::Box:
        return MeshKind::Box;
    case SkinModelPart::Shape::Sphere:
        return MeshKind::Sphere;
    case SkinModelPart::Shape::Cylinder:
        return MeshKind::Cylinder;
    case SkinModelPart::Shape::Capsule:
        return MeshKind::Capsule;
    case SkinModelPart::Shape::Cone:
        return MeshKind::Cone;
    }
    // Reached only by a value that is none of the enumerators. A new shape needs its own case
    // above, or it would be drawn as a box.
    return MeshKind::Box;
}

Vector3 ToVector(const std::array<float, 3>& v) {
    return {v[0], v[1], v[2]};
}

// What one part needs to be built again and again: its shape, pose and a material that
// every instance shares.
struct BuiltPart {
    MeshKind mesh;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::shared_ptr<Material> material;
};
} // namespace

Prefab SkinModelTemplate::Build(const std::string& skinId, const SkinModel& model) {
    std::vector<BuiltPart> parts;
    parts.reserve(model.parts.size());
    for (const SkinModelPart& part : model.parts)
        parts.push_back({KindOf(part.shape), ToVector(part.position),
                         Quaternion::Euler(ToVector(part.rotation)), ToVector(part.size),
                         std::make_shared<Material>(part.color)});
    // The function owns its parts and name, so it stays usable after model and skinId are gone.
    return {"Skin " + skinId, [parts = std::move(parts), name = skinId] {
                GameObject* root = GameObject::Create(name);
                root->SetActive(false);
                ApplyTemplatePose(root->transform());
                root->AddComponent<MeshAnimator>();
                GameObject* frame = GameObject::Create("Parts", &root->transform());
                // The root is turned by -90 degrees about x and this node by the inverse, so the
                // two cancel and the parts' coordinates apply in the unit's frame as authored.
                frame->transform().SetLocalRotation(Quaternion::Inverse(Quaternion::Euler(kBodyEuler)));
                for (const BuiltPart& part : parts) {
                    GameObject* piece = GameObject::Create("Part", &frame->transform());
                    Transform& pose = piece->transform();
                    pose.SetLocalPosition(part.position);
                    pose.SetLocalRotation(part.rotation);
                    pose.SetLocalScale(part.scale);
                    piece->AddComponent<MeshRenderer>(part.mesh, part.material);
                }
                return root;
            }};
}

void SkinModelTemplate::ApplyTemplatePose(Transform& instance) {
    instance.SetLocalPosition(Vector3::zero());
    instance.SetLocalRotation(Quaternion::Euler(kBodyEuler));
    instance.SetLocalScale(Vector3::one());
}
