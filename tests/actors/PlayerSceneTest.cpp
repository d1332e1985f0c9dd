/*
 * Runs the real game scene with the camera rig turned by 90 degrees and checks that steering,
 * crowd and camera still agree. SetUp copies the content to a temporary directory and rewrites the
 * map there before the scenes are registered and loaded, so the spawner sees only the chosen spawn
 * point. The test then starts the match, pushes the stick up, and follows the effect from the
 * leader's heading and velocity to the released crowd and to positions on the screen.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

#include "game/actors/Player.h"
#include "game/crowd/MinionManager.h"
#include "game/flow/FollowTarget.h"
#include "game/flow/GameManager.h"
#include "game/scene/GameSceneAssembly.h"
#include "game/spawn/SpawnManager.h"
#include "game/ui/UIManager.h"
#include "platform/core/Random.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

// The shipped game scene, its first map cut down to one spawn point on the left edge: the
// spawner turns the camera rig by 90 degrees and the leader to face +x.
class PlayerOnTheLeftEdgeTest : public ::testing::Test {
protected:
    Engine engine;
    // Named after the running test, so that tests of this fixture do not share a directory.
    std::filesystem::path contentDir =
        std::filesystem::temp_directory_path() /
        ("throngs-left-edge-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        // Stored preferences and the random sequence outlive a single test; both are put in a
        // known state before the scene loads.
        Prefs::DeleteAll();
        Random::InitState(3);
        // A run that ended before TearDown may have left files behind, and the recursive copy
        // fails on existing files because no overwrite option is given.
        std::filesystem::remove_all(contentDir);
        std::filesystem::copy(std::filesystem::path(THRONGS_SOURCE_DIR) / "content", contentDir,
                              std::filesystem::copy_options::recursive);
        KeepOnlyALeftSpawnPoint();
        RegisterGameScenes(engine, contentDir.string());
        engine.LoadSceneNow(0);
        Frames(30);
    }

    void KeepOnlyALeftSpawnPoint() const {
        const nlohmann::json catalogue = ReadJson(contentDir / "maps.json");
        const std::filesystem::path mapFile =
            contentDir / "maps" / (catalogue["MapAssets"][0]["AssetName"].get<std::string>() + ".json");
        nlohmann::json map = ReadJson(mapFile);
        // Only the first LEFT point is taken; with a single entry the spawner has no other side to
        // pick.
        nlohmann::json left = nlohmann::json::array();
        for (const nlohmann::json& point : map["spawners"])
            if (point["Direction"] == "LEFT" && left.empty())
                left.push_back(point);
        ASSERT_EQ(left.size(), 1u);
        map["spawners"] = left;
        // The temporary stream closes at the end of this statement, so the whole map is on disk
        // before the scene reads it.
        std::ofstream(mapFile) << map.dump();
    }

    static nlohmann::json ReadJson(const std::filesystem::path& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    }

    void TearDown() override { std::filesystem::remove_all(contentDir); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    static GameObject& Leader() { return *MinionManager::Get().Player; }
};

TEST_F(PlayerOnTheLeftEdgeTest, PushingUpRunsTowardMinusXWhichTheRigShowsAsUp) {
    ASSERT_EQ(SpawnManager::Get().CamRotation(), 90);
    GameObject& leader = Leader();
    // A turn of 90 degrees takes up (0, 1) to (-1, 0), so the rig's up is -x. The leader starts
    // toward +x, and pushing up therefore asks for a half turn.
    EXPECT_NEAR(leader.transform().up().x, 1, 1e-4f) << "starts facing away from the rig's up";
    for (const auto& member : MinionManager::Get().GetMinionsDatas(TeamId::Player))
        EXPECT_TRUE(member->rigid->isKinematic());

    EXPECT_TRUE(leader.GetComponent<Player>()->enabled()) << "the spawner steers the player's leader";
    GameManager::Get().GameStart();
    GameObject& tuto = *UIManager::Get().references.Tuto;
    EXPECT_TRUE(tuto.activeSelf()) << "the hint shows until the first push";
    // The axis keeps its value until it is set again, so the push lasts through all 30 frames, one
    // second in which the half turn must finish.
    Input::SetVirtualAxis("Vertical", 1);
    Frames(30);
    EXPECT_FALSE(tuto.activeSelf());

    EXPECT_NEAR(leader.transform().up().x, -1, 1e-3f);
    EXPECT_LT(leader.GetComponent<Rigidbody>()->velocity().x, 0);
    for (const auto& member : MinionManager::Get().GetMinionsDatas(TeamId::Player))
        EXPECT_FALSE(member->rigid->isKinematic()) << "released by the first push";

    // The rig rides on the leader, and ahead of the leader is up on the screen.
    const Camera& camera = *Camera::main();
    const Transform& rig = *camera.transform().parent();
    const FollowTarget& follow = *rig.gameObject().GetComponent<FollowTarget>();
    // The leader is moving, so an exact match requires the rig to be placed after the leader's
    // last move of the frame; placed earlier, it would trail behind.
    EXPECT_EQ(rig.position(), leader.transform().position() + follow.references.offset);
    const Vector3 here = camera.WorldToScreenPoint(leader.transform().position());
    const Vector3 ahead =
        camera.WorldToScreenPoint(leader.transform().position() + leader.transform().up() * 5);
    // Screen y must grow by more than ten times the sideways shift, which keeps the heading within
    // about 6 degrees of vertical on the screen.
    EXPECT_GT(ahead.y - here.y, 10 * std::abs(ahead.x - here.x));
}
} // namespace
