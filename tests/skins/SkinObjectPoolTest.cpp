/*
 * Checks how a pool of skin models hands out, takes back, adds and destroys its instances. The
 * fixture makes one pool of 24 on a holder object, and each test drives it through GetNext,
 * ResetAll or the destruction of the pool itself.
 */
#include <gtest/gtest.h>

#include "game/skins/SkinObjectPool.h"
#include "platform/scene/Engine.h"
#include "tests/skins/TestCatalogue.h"

namespace {

class SkinObjectPoolTest : public ::testing::Test {
protected:
    // Declared before the holder and the pool because members are initialised in this order, and
    // the pool needs the holder.
    Engine engine;
    GameObject* holder = GameObject::Create("Pool team 3");
    SkinObjectPool* pool = SkinObjectPool::AddNewPool(*holder, ModelSkin("MODEL_1", 0.5f).Model);
};

TEST_F(SkinObjectPoolTest, FillsOnceWithInactiveInstancesUnderItsObject) {
    ASSERT_EQ(pool->poolSize(), 24);
    for (const Ref<GameObject>& instance : pool->pool()) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->transform().parent(), &holder->transform());
    }
    GameObject* first = pool->GetNext();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_NE(pool->GetNext(), first);
    pool->ResetAll();
    EXPECT_FALSE(first->activeSelf());
}

// The probe from the start visits 16 of 24 slots (steps 1, 2, 3 …): with only slot 1 free
// the pool grows by a batch instead of finding it.
TEST_F(SkinObjectPoolTest, GrowsByABatchWhenItsProbeMissesTheFreeInstance) {
    // An active instance counts as taken, so this leaves slot 1 as the one free instance.
    for (size_t slot = 0; slot < 24; ++slot)
        pool->pool()[slot]->SetActive(slot != 1);
    GameObject* taken = pool->GetNext();
    EXPECT_EQ(pool->poolSize(), 48);
    EXPECT_FALSE(pool->pool()[1]->activeSelf());
    EXPECT_NE(std::find(pool->pool().begin() + 24, pool->pool().end(), taken), pool->pool().end());
}

TEST_F(SkinObjectPoolTest, DestroyingThePoolTakesItsInstancesWhereverTheyAre) {
    GameObject* unit = GameObject::Create("Unit");
    // A Ref turns false once its object is destroyed, so it can still be tested after the frame
    // below.
    const Ref<GameObject> worn = pool->GetNext();
    worn->transform().SetParent(&unit->transform(), false);
    const Ref<GameObject> waiting = pool->pool().back().get();
    Object::Destroy(pool);
    engine.Frame(1.0f / 30);
    EXPECT_FALSE(worn);
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(unit->IsAlive());
    EXPECT_TRUE(holder->IsAlive());
}

} // namespace
