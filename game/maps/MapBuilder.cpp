#include "game/maps/MapBuilder.h"

#include <memory>

#include "game/crowd/Obstacle.h"
#include "game/maps/MapInfo.h"
#include "game/spawn/Spawner.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"

namespace {
GameObject* Child(const char* name, GameObject& parent, const Vector3& position) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(position);
    return object;
}

// A box standing on the ground: the renderer's unit box and the collider, both scaled.
void AddObstacle(GameObject& parent, const char* name, float x, float y, float sizeX, float sizeY,
                 float height, const std::shared_ptr<Material>& material) {
    GameObject* box = Child(name, parent, {x, y, -height / 2});
    box->transform().SetLocalScale({sizeX, sizeY, height});
    box->SetTag("Obstacle");
    box->SetLayer(LayerMask::NameToLayer("Obstacle"));
    auto* renderer = box->AddComponent<MeshRenderer>(MeshKind::Box, material);
    box->AddComponent<BoxCollider>();
    box->AddComponent<Obstacle>()->references.Renderer = renderer;
}

// Painted flat just above the ground (height grows toward -z), so the streets read at a glance.
void AddFlatAreas(GameObject& parent, const char* name, const std::vector<MapTemplate::Area>& areas,
                  const Color& color, float lift) {
    const auto material = std::make_shared<Material>(color);
    for (const MapTemplate::Area& area : areas) {
        GameObject* flat = Child(name, parent, {area.x, area.y, -lift});
        flat->transform().SetLocalScale({area.sizeX, area.sizeY, 1});
        flat->AddComponent<MeshRenderer>(MeshKind::Quad, material);
    }
}

void AddWalls(GameObject& parent, const MapTemplate& map) {
    const auto material = std::make_shared<Material>(map.walls.color);
    const float half = map.size / 2 + map.walls.thickness / 2;
    const float length = map.size + 2 * map.walls.thickness;
    const float height = map.walls.height, thickness = map.walls.thickness;
    AddObstacle(parent, "Wall", 0, half, length, thickness, height, material);
    AddObstacle(parent, "Wall", 0, -half, length, thickness, height, material);
    AddObstacle(parent, "Wall", half, 0, thickness, length, height, material);
    AddObstacle(parent, "Wall", -half, 0, thickness, length, height, material);
}
} // namespace

MapInfo& MapBuilder::Build(const MapTemplate& map) {
    GameObject* holder = GameObject::Create(map.name);
    GameObject* root = Child("Map", *holder, {});
    auto& info = *root->AddComponent<MapInfo>();
    info.Map = root;

    GameObject* ground = Child("Ground", *root, {});
    ground->transform().SetLocalScale({map.size, map.size, 1});
    ground->AddComponent<MeshRenderer>(MeshKind::Quad, std::make_shared<Material>(map.groundColor));
    AddFlatAreas(*root, "Street", map.streets, map.streetColor, 0.02f);
    AddFlatAreas(*root, "Park", map.parks, map.parkColor, 0.04f);

    GameObject* buildings = Child("Buildings", *root, {});
    for (const MapTemplate::Building& building : map.buildings)
        AddObstacle(*buildings, "Building", building.area.x, building.area.y, building.area.sizeX,
                    building.area.sizeY, building.height, std::make_shared<Material>(building.color));
    AddWalls(*buildings, map);

    GameObject* spawners = Child("Spawners", *root, {});
    for (const MapTemplate::SpawnPoint& point : map.spawners) {
        auto* spawner = Child("Spawner", *spawners, {point.x, point.y, 0})->AddComponent<Spawner>();
        spawner->Direction = point.Direction;
        info.Spawners.emplace_back(spawner);
    }
    GameObject* zones = Child("BotSpawns", *root, {});
    for (const MapTemplate::ScatterZone& zone : map.botSpawns) {
        GameObject* object = Child("Zone", *zones, {zone.x, zone.y, 0});
        object->transform().SetLocalScale({zone.radius * 2, zone.radius * 2, 1});
        info.BotSpawns.emplace_back(object);
    }
    GameObject* interest = Child("InterestPoints", *root, {});
    for (const MapTemplate::Point& point : map.interestPoints)
        info.InterestPoints.emplace_back(Child("Point", *interest, {point.x, point.y, 0}));
    info.MinionContent = Child("MinionContent", *root, {});
    return info;
}
