/*
 * Removes the box colliders and then the sphere colliders of an object tree, logging a count for
 * each.
 */
#include "game/devtools/Destroy3DColliders.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

namespace {
template <class T> void DestroyAll(const Component& root, const char* kind) {
    // Gathered in full before anything is destroyed, so the tree is not searched while it changes;
    // the count is still right afterwards.
    const std::vector<T*> colliders = root.GetComponentsInChildren<T>(true);
    for (T* collider : colliders)
        Object::DestroyImmediate(collider);
    Console::Log("Destroyed " + std::to_string(colliders.size()) + " " + kind + " colliders");
}
} // namespace

void Destroy3DColliders::DestroyCollider() {
    DestroyAll<BoxCollider>(*this, "box");
    DestroyAll<SphereCollider>(*this, "sphere");
}
