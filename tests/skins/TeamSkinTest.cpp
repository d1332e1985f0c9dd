#include <gtest/gtest.h>

#include <algorithm>

#include "game/skins/SkinObjectPool.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/flow/MatchScene.h"
#include "tests/skins/TestCatalogue.h"

namespace {

// Ten skins, two with a model of their own: every bot wears one of the nine the player
// does not, so both models are on bots.
class TeamSkinTest : public MatchScene {
protected:
    void SetUp() override {
        skins = Catalogue(8, 2);
        MatchScene::SetUp();
        for (int team = 1; team <= 10; ++team)
            leaders.push_back(&Leader(static_cast<float>(team) * 30 - 150, 0));
    }

    static InventoryManager& Inventory() { return InventoryManager::Get(); }

    static TeamId TeamWearing(const std::string& id) {
        for (int team = 1; team <= 10; ++team)
            if (Inventory().GetSkinForTeam(TeamId{team}).Id == id)
                return TeamId{team};
        return TeamId::Neutral;
    }

    MinionLeader& LeaderOf(TeamId team) const { return *leaders[static_cast<size_t>(team.slot())]; }

    std::vector<MinionBase*> Units(TeamId team) const {
        std::vector<MinionBase*> units{LeaderOf(team).Owner()};
        for (const auto& data : Minions().GetMinionsDatas(team))
            units.push_back(data->minion.get());
        return units;
    }

    // The unit shows an instance of its team's pool, in the skin's colour.
    static void ExpectModel(const MinionBase& unit, TeamId team) {
        const SkinObjectPool* pool = Inventory().PoolForTeam(team);
        ASSERT_NE(pool, nullptr);
        const GameObject* avatar = unit.references.Avatar.get();
        ASSERT_NE(avatar, nullptr);
        EXPECT_NE(std::find(pool->pool().begin(), pool->pool().end(), avatar), pool->pool().end());
        EXPECT_TRUE(avatar->activeInHierarchy());
        EXPECT_EQ(avatar->transform().parent(), &unit.transform());
        EXPECT_FALSE(unit.references.DefaultSkin->activeSelf());
        EXPECT_EQ(unit.references.Mesh->DrawColor(), Inventory().GetSkinForTeam(team).MeshColor);
    }

    static void ExpectBuiltInBody(const MinionBase& unit, const Color& color) {
        EXPECT_TRUE(unit.references.DefaultSkin->activeSelf());
        EXPECT_EQ(unit.references.Avatar.get(), unit.references.DefaultSkin.get());
        EXPECT_EQ(unit.references.Mesh->DrawColor(), color);
    }

    std::vector<MinionLeader*> leaders;
};

TEST_F(TeamSkinTest, AUnitJoiningAModelTeamWearsAPooledInstanceAndCreatesNothing) {
    const TeamId team = TeamWearing("MODEL_1");
    ASSERT_GE(team, TeamId{2});
    const MinionBase& leader = *LeaderOf(team).Owner();
    ExpectModel(leader, team);
    EXPECT_FLOAT_EQ(leader.references.Avatar->transform().localScale().x,
                    leader.references.DefaultSkin->transform().localScale().x)
        << "a leader's model is as much larger as its body";

    std::vector<MinionBase*> recruits;
    for (int i = 0; i < 3; ++i)
        recruits.push_back(
            &Neutral(static_cast<float>(team.id()) * 30 - 150 + static_cast<float>(i) * 2, -4));
    const size_t objects = engine.objectCount();
    for (MinionBase* unit : recruits)
        unit->EnrollInTeam(team, 0, TeamId::None, nullptr, "", true, 1);
    Frames(1);
    EXPECT_EQ(engine.objectCount(), objects);
    for (MinionBase* unit : recruits) {
        ExpectModel(*unit, team);
        EXPECT_FLOAT_EQ(unit->references.Avatar->transform().localScale().x, 1);
    }

    // Lost again: the instance waits in the pool and the unit is a grey pedestrian.
    GameObject* worn = recruits[0]->references.Avatar.get();
    recruits[0]->MinionLost();
    EXPECT_FALSE(worn->activeSelf());
    EXPECT_EQ(worn->transform().parent(), &Inventory().PoolForTeam(team)->transform());
    ExpectBuiltInBody(*recruits[0], Color::white());
}

// Never the grey of a pedestrian, even when no instance is to be had.
TEST_F(TeamSkinTest, AModelSkinWithoutAPoolTintsTheBuiltInBodyInstead) {
    const TeamId team = TeamWearing("BASE_2");
    MinionBase& unit = Neutral(0, -10);
    const Skin& model = *Inventory().GetSkin("MODEL_1");
    unit.SetTeamID(team, model);
    ExpectBuiltInBody(unit, model.MeshColor);
}

TEST_F(TeamSkinTest, AModelIsDrawnPartByPartInItsColoursFacingTheWayItsUnitRuns) {
    const TeamId team = TeamWearing("MODEL_2");
    ASSERT_GE(team, TeamId{2});
    Transform& unit = LeaderOf(team).transform();
    unit.SetRotation(Quaternion::Euler(0, 0, 70));
    DrawList list;
    list.Collect(engine);
    const Color body = Inventory().GetSkinForTeam(team).MeshColor;
    const auto& capsules = list.opaque[static_cast<size_t>(MeshKind::Capsule)];
    ASSERT_EQ(capsules.size(), 2u); // one leader per model
    EXPECT_TRUE(
        std::any_of(capsules.begin(), capsules.end(), [&](const auto& c) { return c.color == body; }));
    // Of the two red noses, this leader's is the one half a unit (at the leader's size)
    // ahead of it, and above it.
    const Vector3 at = unit.position();
    const float size = LeaderOf(team).Owner()->references.DefaultSkin->transform().localScale().x;
    const Vector3 ahead = unit.up() * (0.5f * size);
    const auto& spheres = list.opaque[static_cast<size_t>(MeshKind::Sphere)];
    const auto nose = std::find_if(spheres.begin(), spheres.end(), [&](const auto& s) {
        const Vector3 offset = Vector3{s.model[12], s.model[13], s.model[14]} - at;
        return s.color == Color::red() && std::abs(offset.x - ahead.x) < 0.01f &&
               std::abs(offset.y - ahead.y) < 0.01f;
    });
    ASSERT_NE(nose, spheres.end());
    EXPECT_LT(nose->model[14], at.z - 1.2f * size + 0.01f) << "up is -z";
}

TEST_F(TeamSkinTest, ThePlayerTakingABotsSkinReskinsThatTeamAtOnce) {
    const TeamId team = TeamWearing("MODEL_1");
    ASSERT_GE(team, TeamId{2});
    Crowd(LeaderOf(team), 4);
    const Ref<SkinObjectPool> oldPool = Inventory().PoolForTeam(team);
    const Ref<GameObject> oldInstance = Units(team)[1]->references.Avatar.get();

    Inventory().SetPlayerSkin("MODEL_1");
    const Color left = Inventory().GetSkin("DEFAULT_1")->MeshColor;
    EXPECT_EQ(Inventory().GetSkinForTeam(team).Id, "DEFAULT_1");
    for (const MinionBase* unit : Units(team))
        ExpectBuiltInBody(*unit, left);
    EXPECT_EQ(Inventory().PoolForTeam(team), nullptr);
    Frames(1);
    EXPECT_FALSE(oldPool) << "the old pool goes";
    EXPECT_FALSE(oldInstance) << "and the instances it made";

    // The model the player gives up now is the only free skin: the next bot to lose its
    // skin to the player wears it, from a new pool.
    const TeamId other = TeamWearing("BASE_2");
    Crowd(LeaderOf(other), 3);
    Inventory().SetPlayerSkin("BASE_2");
    EXPECT_EQ(Inventory().GetSkinForTeam(other).Id, "MODEL_1");
    for (const MinionBase* unit : Units(other))
        ExpectModel(*unit, other);
    EXPECT_EQ(Inventory().PoolForTeam(TeamId::Player), nullptr) << "the player's new skin is a built-in body";
    EXPECT_TRUE(Inventory().AvailableSkins().empty());
}

} // namespace
