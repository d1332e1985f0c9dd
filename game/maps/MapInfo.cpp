/*
 * Flattens the designer's node groups into plain lists, each root first and then its descendants.
 * Both queries walk the tree again on every call, so nodes added since the last call are found.
 */
#include "game/maps/MapInfo.h"

#include "platform/scene/Transform.h"

namespace {
void CollectTree(GameObject& node, std::vector<GameObject*>& out) {
    out.push_back(&node);
    for (Transform* child : node.transform().children())
        CollectTree(child->gameObject(), out);
}

std::vector<GameObject*> Trees(const std::vector<Ref<GameObject>>& roots) {
    std::vector<GameObject*> nodes;
    // Empty references are skipped; a root that also lies beneath another listed root comes out
    // twice.
    for (const Ref<GameObject>& root : roots)
        if (GameObject* node = root.get())
            CollectTree(*node, nodes);
    return nodes;
}
} // namespace

std::vector<GameObject*> MapInfo::ScatterZones() const {
    return Trees(BotSpawns);
}

std::vector<Vector3> MapInfo::InterestPositions() const {
    std::vector<Vector3> positions;
    for (const GameObject* point : Trees(InterestPoints))
        positions.push_back(point->transform().position());
    return positions;
}
