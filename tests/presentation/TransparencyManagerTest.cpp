#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

#include "game/crowd/GameLayer.h"
#include "game/crowd/GameTag.h"
#include "game/crowd/Obstacle.h"
#include "game/flow/FollowTarget.h"
#include "game/maps/MapBuilder.h"
#include "game/maps/MapInfo.h"
#include "game/presentation/TransparencyManager.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;
const Vector3 kBehindTheBuilding{0, 0, -0.5f};
const Vector3 kInTheOpen{10, 0, -0.5f};

// The game's camera rig over a leader, and a map from the map builder with one building of
// height 4 standing just in front of the origin on the camera's side: with the leader at
// the origin, the line of sight from the camera (22 back, 30 up) goes through its roof.
class TransparencyManagerTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* leader = nullptr;
    FollowTarget* follow = nullptr;
    Obstacle* building = nullptr;
    std::shared_ptr<Material> buildingMaterial;

    void SetUp() override {
        engine.RegisterScene(0, [this] { Build(); });
        engine.LoadSceneNow(0);
        ASSERT_NE(building, nullptr);
        buildingMaterial = Renderer(*building).sharedMaterial();
    }

    void Build() {
        GameObject* rig = GameObject::Create("CameraRig");
        follow = rig->AddComponent<FollowTarget>();
        GameObject* camera = GameObject::Create("Main Camera", &rig->transform());
        camera->SetTag(Tag::MainCamera);
        camera->transform().SetLocalPosition({0, -22, -30});
        camera->transform().SetLocalRotation(Quaternion::Euler(-36, 0, 0));
        camera->AddComponent<Camera>();
        GameObject::Create("TransparencyManager")->AddComponent<TransparencyManager>()->references = {
            std::make_shared<Material>(Color{1, 1, 1, 0.3f}, true)};
        leader = GameObject::Create("Leader");
        leader->transform().SetPosition(kInTheOpen);

        MapTemplate map;
        map.size = 200;
        map.walls = {2.5f, 4, {}};
        map.buildings.push_back({{0, -2, 6, 2}, 4, {0.5f, 0.5f, 0.5f, 1}});
        for (Obstacle* obstacle : MapBuilder::Build(map).Map->GetComponentsInChildren<Obstacle>())
            if (obstacle->gameObject().name() == "Building")
                building = obstacle;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    void FollowLeaderAt(const Vector3& position) {
        follow->SetTarget(leader);
        leader->transform().SetPosition(position);
    }

    static MeshRenderer& Renderer(const Obstacle& obstacle) { return *obstacle.references.Renderer; }
    static const std::shared_ptr<Material>& Transparent() {
        return TransparencyManager::Get().TransparentMaterial();
    }
    bool SeeThrough(const Obstacle& obstacle) const {
        return obstacle.IsTransparent() && Renderer(obstacle).sharedMaterial() == Transparent();
    }

    // A box like the map's buildings, with its layer, tag and Obstacle chosen by the test.
    GameObject& Block(Layer layer, Tag tag, bool withObstacle, float y, float height) {
        const Engine::BuildScope scope(engine); // the obstacle wakes with its renderer wired
        GameObject* box = GameObject::Create("Block");
        box->transform().SetPosition({0, y, -height / 2});
        box->transform().SetLocalScale({6, 2, height});
        box->SetTag(tag);
        box->SetLayer(layer);
        auto* renderer = box->AddComponent<MeshRenderer>(MeshKind::Box, buildingMaterial);
        box->AddComponent<BoxCollider>();
        if (withObstacle)
            box->AddComponent<Obstacle>()->references.Renderer = renderer;
        return *box;
    }
};

TEST_F(TransparencyManagerTest, TheBuildingIsSeenThroughExactlyWhileItHidesTheLeader) {
    FollowLeaderAt(kInTheOpen);
    Frames(2);
    EXPECT_FALSE(building->IsTransparent());

    leader->transform().SetPosition(kBehindTheBuilding);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*building)) << "in the frame it starts to hide the leader";
    Frames(5);
    EXPECT_TRUE(SeeThrough(*building));

    leader->transform().SetPosition(kInTheOpen);
    Frames(1);
    EXPECT_FALSE(building->IsTransparent()) << "in the first frame it no longer does";
    EXPECT_EQ(Renderer(*building).sharedMaterial(), buildingMaterial);

    leader->transform().SetPosition(kBehindTheBuilding);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*building)) << "and again when the leader goes back";
}

TEST_F(TransparencyManagerTest, TheRayEndsAtTheLeader) {
    // The building now stands beyond the leader, seen from the camera.
    FollowLeaderAt({0, -5, -0.5f});
    Frames(1);
    EXPECT_FALSE(building->IsTransparent());
}

TEST_F(TransparencyManagerTest, BeforeTheRigHasATargetNothingIsSwitched) {
    // The rig stands where the leader will be, but follows nobody yet.
    leader->transform().SetPosition(kBehindTheBuilding);
    Frames(3);
    EXPECT_FALSE(building->IsTransparent());

    follow->SetTarget(leader);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*building));
}

TEST_F(TransparencyManagerTest, ATowerJustBehindTheCameraIsSeenThroughToo) {
    // Its top, 45 up, is above the camera; the line of sight leaves it behind the lens.
    GameObject& tower = Block(GameLayer::Obstacle, GameTag::Obstacle, true, -30, 45);
    FollowLeaderAt(kInTheOpen);
    Frames(1);
    EXPECT_FALSE(tower.GetComponent<Obstacle>()->IsTransparent());
    FollowLeaderAt(kBehindTheBuilding);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*tower.GetComponent<Obstacle>()));
}

struct BlockerCase {
    const char* what;
    Layer layer;
    Tag tag;
    bool withObstacle;
    bool seenThrough;
};

void PrintTo(const BlockerCase& blocker, std::ostream* out) {
    *out << blocker.what;
}

class TransparencyManagerBlockerTest : public TransparencyManagerTest,
                                       public ::testing::WithParamInterface<BlockerCase> {};

// A second block nearer the camera on the same line of sight: only a tagged Obstacle on
// one of the two layers switches, and whatever it is, the building behind still does.
TEST_P(TransparencyManagerBlockerTest, OnlyTaggedObstaclesOnTheLayersSwitch) {
    const BlockerCase& blocker = GetParam();
    GameObject& block = Block(blocker.layer, blocker.tag, blocker.withObstacle, -9, 12);
    FollowLeaderAt(kBehindTheBuilding);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*building));
    if (const Obstacle* obstacle = block.GetComponent<Obstacle>()) {
        EXPECT_EQ(SeeThrough(*obstacle), blocker.seenThrough);
    } else {
        EXPECT_EQ(block.GetComponent<MeshRenderer>()->sharedMaterial(), buildingMaterial);
    }

    leader->transform().SetPosition(kInTheOpen);
    Frames(1);
    EXPECT_FALSE(building->IsTransparent());
    if (const Obstacle* obstacle = block.GetComponent<Obstacle>()) {
        EXPECT_FALSE(obstacle->IsTransparent());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, TransparencyManagerBlockerTest,
    ::testing::Values(
        BlockerCase{"ObstacleLayer", GameLayer::Obstacle, GameTag::Obstacle, true, true},
        BlockerCase{"TransparentObjectLayer", GameLayer::TransparentObject, GameTag::Obstacle, true, true},
        BlockerCase{"Untagged", GameLayer::TransparentObject, Tag::Untagged, true, false},
        BlockerCase{"NoObstacleComponent", GameLayer::TransparentObject, GameTag::Obstacle, false, false},
        BlockerCase{"OtherLayer", Layer::Default, GameTag::Obstacle, true, false}),
    [](const ::testing::TestParamInfo<BlockerCase>& info) { return std::string(info.param.what); });

TEST_F(TransparencyManagerTest, TwoCollidersOfOneObstacleSwitchItOnce) {
    // Two boxes of the same block on the line of sight, 14 and 10 in front of the leader.
    GameObject& block = Block(GameLayer::Obstacle, GameTag::Obstacle, true, -13, 20);
    block.AddComponent<BoxCollider>()->SetCenter({0, 1.5f, 0});
    ASSERT_EQ(Physics::RaycastAll({0, -44, -60.5f}, {0, 22, 30}, 74.4f, {GameLayer::Obstacle}).size(), 3u)
        << "both boxes and the building are on the ray";
    const Obstacle& obstacle = *block.GetComponent<Obstacle>();

    FollowLeaderAt(kBehindTheBuilding);
    Frames(2);
    EXPECT_TRUE(SeeThrough(obstacle));
    leader->transform().SetPosition(kInTheOpen);
    Frames(1);
    EXPECT_FALSE(obstacle.IsTransparent());
    EXPECT_EQ(Renderer(obstacle).sharedMaterial(), buildingMaterial);
}

TEST_F(TransparencyManagerTest, AnObstacleDestroyedWhileSeenThroughIsLetGo) {
    GameObject& block = Block(GameLayer::Obstacle, GameTag::Obstacle, true, -9, 12);
    FollowLeaderAt(kBehindTheBuilding);
    Frames(1);
    Object::Destroy(&block);
    Frames(2);
    leader->transform().SetPosition(kInTheOpen);
    Frames(1);
    EXPECT_FALSE(building->IsTransparent());
}
} // namespace

namespace {
// Beside the building, the leader is not hidden by it on the line of sight, but the crowd
// around it would be: a clear view leaves the building out while it is asked for.
TEST_F(TransparencyManagerTest, AClearViewLeavesOutTheBuildingsInFrontOfTheCrowd) {
    const Vector3 besideTheBuilding{4, 0, -0.5f};
    FollowLeaderAt(besideTheBuilding);
    Frames(3);
    EXPECT_FALSE(building->IsTransparent()) << "the leader itself is in sight";
    EXPECT_TRUE(Renderer(*building).enabled());

    TransparencyManager::Get().SetClearView(true);
    Frames(1);
    EXPECT_TRUE(building->IsHidden());
    EXPECT_FALSE(Renderer(*building).enabled());

    TransparencyManager::Get().SetClearView(false);
    Frames(1);
    EXPECT_FALSE(building->IsHidden());
    EXPECT_TRUE(Renderer(*building).enabled());
    EXPECT_EQ(Renderer(*building).sharedMaterial(), buildingMaterial);

    leader->transform().SetPosition(kBehindTheBuilding);
    Frames(1);
    EXPECT_TRUE(SeeThrough(*building)) << "without a clear view it is only seen through";
    EXPECT_TRUE(Renderer(*building).enabled());
}
} // namespace
