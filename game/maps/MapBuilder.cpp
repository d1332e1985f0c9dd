#include "game/maps/MapBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "game/maps/MapInfo.h"
#include "game/maps/StreetLayout.h"
#include "game/spawn/MapManager.h"
#include "game/spawn/Spawner.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SceneLook.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace {
// No obstacle comes this near a spawn point: the leader, its starting crowd, and the leaders
// that share the point along its edge start in the clear.
constexpr float kLeaderStartRoom = 14;
using Area = MapTemplate::Area;

// Heights of what is painted on the ground (heights grow toward -z), so that each layer
// covers the one below: park lawns under the pavements that ring them, kerbs on the
// pavements, roads on the kerbs. The land beyond the map lies just under the ground.
constexpr float kParkLift = 0.005f;
constexpr float kPavementLift = 0.010f;
constexpr float kKerbLift = 0.018f;
constexpr float kRoadLift = 0.026f;
constexpr float kOutskirtsDepth = 0.02f;
// Far enough that the haze swallows its edge.
constexpr float kOutskirtsSize = 2400;

// Blocks of the town beyond the walls: their pitch, how far out they go, and the clear
// ring left outside the walls, where the camera rig stands when the player is by the edge.
constexpr float kOutskirtsPitch = 50;
constexpr float kOutskirtsBlock = 36;
constexpr float kOutskirtsReach = 160;
constexpr float kOutskirtsClearance = 6;

// Bushes along the inside of a park's pavement.
constexpr float kBushSpacing = 3.2f;
constexpr float kBushInset = 3.6f;

GameObject* Child(const char* name, GameObject& parent, const Vector3& position) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(position);
    return object;
}

// A well-mixed number in 0..1 from a few integers: the same map always gets the same
// outskirts and bushes, and the game's generator is not drawn from.
float Hash(int a, int b, int salt) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
                 static_cast<uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0xffffffu);
}

MeshRenderer* AddMesh(GameObject& object, MeshKind mesh, const std::shared_ptr<Material>& material,
                      const Color& color, ShadowShape shadow = ShadowShape::None) {
    auto* renderer = object.AddComponent<MeshRenderer>(mesh, material);
    // One shared material per kind of surface; each object's own colour rides in its block,
    // so a see-through building keeps it.
    MaterialPropertyBlock block;
    block.SetColor(color);
    renderer->SetPropertyBlock(block);
    renderer->shadow = shadow;
    return renderer;
}

// A box standing on the ground: the renderer's unit box and the collider, both scaled.
GameObject* AddBox(GameObject& parent, const char* name, const Area& area, float height,
                   const std::shared_ptr<Material>& material, const Color& color) {
    GameObject* box = Child(name, parent, {area.x, area.y, -height / 2});
    box->transform().SetLocalScale({area.sizeX, area.sizeY, height});
    AddMesh(*box, MeshKind::Box, material, color, ShadowShape::Projected);
    return box;
}

void MakeObstacle(GameObject& object, MeshRenderer* renderer) {
    object.SetTag(GameTag::Obstacle);
    object.SetLayer(GameLayer::Obstacle);
    object.AddComponent<Obstacle>()->references.Renderer = renderer;
}

void AddObstacle(GameObject& parent, const char* name, const Area& area, float height,
                 const std::shared_ptr<Material>& material, const Color& color) {
    GameObject* box = AddBox(parent, name, area, height, material, color);
    box->AddComponent<BoxCollider>();
    MakeObstacle(*box, box->GetComponent<MeshRenderer>());
}

void AddFlat(GameObject& parent, const char* name, const Area& area, float lift,
             const std::shared_ptr<Material>& material, const Color& color) {
    GameObject* flat = Child(name, parent, {area.x, area.y, -lift});
    flat->transform().SetLocalScale({area.sizeX, area.sizeY, 1});
    AddMesh(*flat, MeshKind::Quad, material, color);
}

void AddStreets(GameObject& root, const MapTemplate& map) {
    const StreetLayout layout(map.streets, map.size);
    const auto flat = std::make_shared<Material>();
    const auto road = std::make_shared<Material>(Color{1, 1, 1, 1}, false, Shading::Road);
    const auto junction = std::make_shared<Material>(Color{1, 1, 1, 1}, false, Shading::Junction);
    GameObject* streets = Child("Streets", root, {});
    for (const Area& area : layout.pavements)
        AddFlat(*streets, "Pavement", area, kPavementLift, flat, map.look.pavement);
    for (const Area& area : layout.kerbs)
        AddFlat(*streets, "Kerb", area, kKerbLift, flat, map.look.kerb);
    for (const Area& area : layout.roads)
        AddFlat(*streets, "Road", area, kRoadLift, road, map.look.street);
    for (const Area& area : layout.junctions)
        AddFlat(*streets, "Junction", area, kRoadLift, junction, map.look.street);
}

Color Shade(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// A trunk under a round crown; the trunk's box is the obstacle, as a building's is.
void AddTree(GameObject& parent, const MapTemplate::Tree& tree, const MapLook& look,
             const std::shared_ptr<Material>& material, int index) {
    const float height = tree.height, size = tree.area.sizeX;
    GameObject* object = Child("Tree", parent, {tree.area.x, tree.area.y, 0});
    auto* collider = object->AddComponent<BoxCollider>();
    collider->SetSize({size, size, height});
    collider->SetCenter({0, 0, -height / 2});
    const float trunkHeight = height * 0.45f;
    GameObject* trunk = Child("Trunk", *object, {0, 0, -trunkHeight / 2});
    trunk->transform().SetLocalScale({size * 0.22f, size * 0.22f, trunkHeight});
    AddMesh(*trunk, MeshKind::Cylinder, material, look.trunk);
    const float crown = size * 1.9f;
    GameObject* canopy = Child("Canopy", *object, {0, 0, -(height - crown * 0.45f)});
    canopy->transform().SetLocalScale({crown, crown, crown * 0.9f});
    const Color leaves = Shade(look.canopy, 0.9f + 0.2f * Hash(index, 7, 1));
    AddMesh(*canopy, MeshKind::Sphere, material, leaves, ShadowShape::Blob);
    GameObject* top = Child("Canopy", *object, {size * 0.15f, -size * 0.1f, -(height - crown * 0.2f)});
    top->transform().SetLocalScale({crown * 0.6f, crown * 0.6f, crown * 0.55f});
    AddMesh(*top, MeshKind::Sphere, material, Shade(leaves, 1.1f));
    // Too low to hide the player for long: the tree is an obstacle but never see-through.
    MakeObstacle(*object, nullptr);
}

bool NearTree(const MapTemplate& map, float x, float y) {
    return std::any_of(map.trees.begin(), map.trees.end(), [&](const MapTemplate::Tree& tree) {
        return std::hypot(tree.area.x - x, tree.area.y - y) < tree.area.sizeX * 1.6f;
    });
}

// Bushes along the inside of the park's pavement, in a ring; decoration only.
void AddBushes(GameObject& parent, const Area& park, const MapTemplate& map,
               const std::shared_ptr<Material>& material) {
    const float halfX = park.sizeX / 2 - kBushInset, halfY = park.sizeY / 2 - kBushInset;
    if (halfX <= 0 || halfY <= 0)
        return;
    const int alongX = static_cast<int>(2 * halfX / kBushSpacing);
    const int alongY = static_cast<int>(2 * halfY / kBushSpacing);
    auto plant = [&](float x, float y, int i) {
        if (NearTree(map, x, y))
            return;
        const float size = 1.1f + 0.6f * Hash(i, static_cast<int>(x), 3);
        GameObject* bush = Child("Bush", parent, {x, y, -size * 0.3f});
        bush->transform().SetLocalScale({size, size, size * 0.75f});
        AddMesh(*bush, MeshKind::Sphere, material, Shade(map.look.canopy, 0.95f + 0.25f * Hash(i, 11, 4)),
                ShadowShape::Blob);
    };
    for (int i = 0; i <= alongX; ++i) {
        const float x = park.x - halfX + static_cast<float>(i) * 2 * halfX / static_cast<float>(alongX);
        plant(x, park.y - halfY, i);
        plant(x, park.y + halfY, i + 1000);
    }
    for (int i = 1; i < alongY; ++i) {
        const float y = park.y - halfY + static_cast<float>(i) * 2 * halfY / static_cast<float>(alongY);
        plant(park.x - halfX, y, i + 2000);
        plant(park.x + halfX, y, i + 3000);
    }
}

void AddWalls(GameObject& parent, const MapTemplate& map) {
    const auto material = std::make_shared<Material>();
    const float half = map.size / 2 + map.walls.thickness / 2;
    const float length = map.size + 2 * map.walls.thickness;
    const float height = map.walls.height, thickness = map.walls.thickness;
    const Color color = map.walls.color;
    AddObstacle(parent, "Wall", {0, half, length, thickness}, height, material, color);
    AddObstacle(parent, "Wall", {0, -half, length, thickness}, height, material, color);
    AddObstacle(parent, "Wall", {half, 0, thickness, length}, height, material, color);
    AddObstacle(parent, "Wall", {-half, 0, thickness, length}, height, material, color);
}

// One block of the outskirts: whole or cut in two, each building with its own height and
// one of the map's own building colours.
void AddOutskirtBlock(GameObject& parent, const MapTemplate& map, float x, float y,
                      const std::shared_ptr<Material>& material) {
    const int i = static_cast<int>(std::lround(x)), j = static_cast<int>(std::lround(y));
    const bool split = Hash(i, j, 5) < 0.5f;
    const bool alongX = Hash(i, j, 6) < 0.5f;
    for (int part = 0; part < (split ? 2 : 1); ++part) {
        Area area{x, y, kOutskirtsBlock, kOutskirtsBlock};
        if (split) {
            float& size = alongX ? area.sizeX : area.sizeY;
            float& centre = alongX ? area.x : area.y;
            size /= 2;
            centre += (part == 0 ? -1.0f : 1.0f) * size / 2;
        }
        const float height = 5 + 11 * Hash(i, j, 10 + part);
        const size_t pick =
            static_cast<size_t>(Hash(i, j, 20 + part) * static_cast<float>(map.buildings.size()));
        const Color color = map.buildings.empty()
                                ? map.look.ground
                                : map.buildings[std::min(pick, map.buildings.size() - 1)].color;
        AddBox(parent, "OutskirtBuilding", area, height, material, color);
    }
}

// The town goes on beyond the walls, into the haze: a ground, and rows of blocks in the
// map's own colours along each side, to be seen and never reached (no colliders).
void AddOutskirts(GameObject& root, const MapTemplate& map, const std::shared_ptr<Material>& buildings) {
    GameObject* outskirts = Child("Outskirts", root, {0, 0, kOutskirtsDepth});
    outskirts->transform().SetLocalScale({kOutskirtsSize, kOutskirtsSize, 1});
    AddMesh(*outskirts, MeshKind::Quad, std::make_shared<Material>(), map.look.outskirts);
    GameObject* blocks = Child("OutskirtBlocks", root, {});
    const float inner = map.size / 2 + map.walls.thickness + kOutskirtsClearance + kOutskirtsBlock / 2;
    std::vector<float> rows; // block centres beyond a wall, outward
    for (float r = inner; r < inner + kOutskirtsReach; r += kOutskirtsPitch)
        rows.push_back(r);
    std::vector<float> along; // block centres along a side, between the corner rows
    for (float a = 0; a + kOutskirtsBlock / 2 < inner - kOutskirtsClearance; a += kOutskirtsPitch) {
        along.push_back(a);
        if (a > 0)
            along.push_back(-a);
    }
    std::vector<float> corners = rows;
    for (const float r : rows)
        corners.push_back(-r);
    for (const float r : rows)
        for (const float side : {-1.0f, 1.0f}) {
            for (const float a : along) {
                AddOutskirtBlock(*blocks, map, a, side * r, buildings);
                AddOutskirtBlock(*blocks, map, side * r, a, buildings);
            }
            for (const float c : corners)
                AddOutskirtBlock(*blocks, map, c, side * r, buildings);
        }
}
// Inactive, so that it wakes and places when the map is first shown: a map that is never
// played draws nothing from the match's random numbers.
GameObject* AddObstaclePlacer(GameObject& root, const MapTemplate& map,
                              const MapTemplate::RandomObstacles& obstacles) {
    GameObject* object = Child("Obstacles", root, {});
    object->SetActive(false);
    auto* placer = object->AddComponent<MapManager>();
    placer->references = {MapManager::ObstaclePrefab(obstacles.color), object};
    placer->nbObstacle = obstacles.nbObstacle;
    placer->maxSide = obstacles.maxSide;
    placer->halfArea = static_cast<int>(map.size / 2);
    for (const MapTemplate::SpawnPoint& point : map.spawners)
        placer->keepClear.push_back({point.x, point.y});
    placer->keepClearRadius = kLeaderStartRoom;
    return object;
}
} // namespace

MapInfo& MapBuilder::Build(const MapTemplate& map) {
    GameObject* holder = GameObject::Create(map.name);
    GameObject* root = Child("Map", *holder, {});
    auto& info = *root->AddComponent<MapInfo>();
    info.Map = root;
    info.Size = map.size;
    info.Population = map.population;
    root->AddComponent<SceneLook>()->look = map.look.scene;

    const auto flat = std::make_shared<Material>();
    const auto buildingMaterial = std::make_shared<Material>(Color{1, 1, 1, 1}, false, Shading::Building);
    GameObject* ground = Child("Ground", *root, {});
    ground->transform().SetLocalScale({map.size, map.size, 1});
    AddMesh(*ground, MeshKind::Quad, flat, map.look.ground);
    AddOutskirts(*root, map, buildingMaterial);
    GameObject* parks = Child("Parks", *root, {});
    for (const Area& park : map.parks) {
        AddFlat(*parks, "Park", park, kParkLift, flat, map.look.park);
        AddBushes(*parks, park, map, flat);
    }
    AddStreets(*root, map);

    GameObject* buildings = Child("Buildings", *root, {});
    for (const MapTemplate::Building& building : map.buildings)
        AddObstacle(*buildings, "Building", building.area, building.height, buildingMaterial, building.color);
    for (size_t i = 0; i < map.trees.size(); ++i)
        AddTree(*buildings, map.trees[i], map.look, flat, static_cast<int>(i));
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
    if (map.obstacles)
        info.Obstacles = AddObstaclePlacer(*root, map, *map.obstacles);
    return info;
}
