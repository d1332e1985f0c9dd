/*
 * Checks which copy a pool hands out and when it grows. A copy is free while it is inactive, so
 * the tests give copies back with SetActive(false) and read the outcome through SlotOf and
 * poolSize. The search moves a cursor by 1, then 2, then 3 places and so on, wrapping round and
 * stopping after one probe fewer than there are slots; the expected slot numbers follow from this.
 * MakePool returns a pool that is already filled, while errors reach the tests through the console
 * sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/spawn/ObjectPool.h"
#include "platform/core/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

// The flag is captured by value because the builder runs after this function has returned, once
// for each copy.
Prefab CopyTemplate(bool builtActive = false) {
    return {"Copy", [builtActive] {
                GameObject* copy = GameObject::Create("Copy");
                copy->SetActive(builtActive);
                return copy;
            }};
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // CatchErrors leaves a sink that holds this fixture, so it is removed before the members are
    // destroyed.
    ~ObjectPoolTest() override { Console::SetSink({}); }

    // A pool filled at creation, as the scene assembly makes them.
    ObjectPool* MakePool(int reallocationSize = 24, bool growth = true, Prefab templ = CopyTemplate()) {
        GameObject* holder = GameObject::Create("Pool");
        // The template and the batch size are set inside the scope, and the fill uses them before
        // the caller gets the pool.
        const Engine::BuildScope scope(engine);
        auto* pool = holder->AddComponent<ObjectPool>();
        pool->m_template = std::move(templ);
        pool->reallocationSize = reallocationSize;
        pool->rellocateActivated = growth;
        return pool;
    }

    static int SlotOf(const ObjectPool& pool, const GameObject* copy) {
        for (int slot = 0; slot < pool.poolSize(); ++slot)
            if (pool.pool()[static_cast<size_t>(slot)].get() == copy)
                return slot;
        return -1;
    }

    // Meant for a fresh pool, where each call takes the next slot: afterwards each copy is active
    // and the cursor rests on the last slot. The size is read once, so growth could not lengthen
    // the loop.
    static void HandOutAll(ObjectPool& pool) {
        for (int i = pool.poolSize(); i > 0; --i)
            pool.GetNext();
    }

    void CatchErrors() {
        Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error)
                errors.emplace_back(line);
        });
    }

    Engine engine;
    std::vector<std::string> errors;
};

TEST_F(ObjectPoolTest, FillsAtCreationWithInactiveCopiesInItsOwnFrame) {
    // Built active, so the copies are inactive only if the pool switches them off.
    ObjectPool* pool = MakePool(24, true, CopyTemplate(/*builtActive=*/true));
    pool->transform().SetPosition({5, -3, 0});

    ASSERT_EQ(pool->poolSize(), 24);
    for (const Ref<GameObject>& copy : pool->pool()) {
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &pool->transform());
        EXPECT_EQ(copy->transform().localPosition(), Vector3::zero());
        EXPECT_EQ(copy->transform().position(), (Vector3{5, -3, 0}));
    }
}

TEST_F(ObjectPoolTest, FreshPoolHandsOutSlotsInOrderThenGrowsAndHandsOutSlot26) {
    ObjectPool* pool = MakePool();
    const std::vector<Ref<GameObject>> firstCopies = pool->pool();
    const size_t objectsBefore = engine.objectCount();

    for (int call = 0; call < 24; ++call) {
        GameObject* copy = pool->GetNext();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(SlotOf(*pool, copy), call);
        EXPECT_TRUE(copy->activeSelf());
    }
    EXPECT_EQ(engine.objectCount(), objectsBefore) << "handing out creates nothing";

    // All 24 copies are in use, so 23 probes fail and leave the cursor on 11. After growth the
    // search goes on from there through 12, 14, 17 and 21, all taken, to 26, the first free one.
    GameObject* grown = pool->GetNext();
    EXPECT_EQ(pool->poolSize(), 48);
    EXPECT_EQ(SlotOf(*pool, grown), 26);
    EXPECT_EQ(engine.objectCount(), objectsBefore + 24);
    for (size_t slot = 0; slot < firstCopies.size(); ++slot)
        EXPECT_EQ(pool->pool()[slot], firstCopies[slot]) << "growth keeps the copies in their slots";
    for (size_t slot = 24; slot < 48; ++slot)
        EXPECT_EQ(pool->pool()[slot]->activeSelf(), slot == 26);
}

TEST_F(ObjectPoolTest, AfterAFullHandOutOnlyFreedSlotsOnTheProbePathAreReused) {
    // From the cursor at 23 the probes visit 0, 2, 5, 9, 14, 20, 3, 11, 20, 6, 17, 5, 18,
    // 8, 23, 15, 8, 2, 21, 17, 14, 12, 11: slot 1 is never met.
    struct Case {
        const char* name;
        std::vector<int> freed;
        int expectedSlot;
        int expectedSize;
    };
    // Steps wrap at the pool size: the seventh probe goes from 20 to 27, which is slot 3. The 23
    // probes meet only 16 different slots, so a free slot can be missed and the pool grows by a
    // batch.
    const Case cases[] = {
        {"none freed: grows", {}, 26, 48},
        {"slot 5, third probe", {5}, 5, 24},
        {"slots 1 and 2: 2 is met first", {1, 2}, 2, 24},
        {"slot 23, fifteenth probe", {23}, 23, 24},
        {"slot 1 is off the path: grows although it is free", {1}, 26, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectPool* pool = MakePool();
        HandOutAll(*pool);
        for (const int slot : c.freed)
            pool->pool()[static_cast<size_t>(slot)]->SetActive(false);

        GameObject* copy = pool->GetNext();
        EXPECT_EQ(SlotOf(*pool, copy), c.expectedSlot);
        EXPECT_EQ(pool->poolSize(), c.expectedSize);
    }
}

TEST_F(ObjectPoolTest, SteadyUseTakesTheCopyAfterThePreviousOne) {
    ObjectPool* pool = MakePool();
    for (int call = 0; call < 60; ++call) {
        GameObject* copy = pool->GetNext();
        // Call 24 comes back to slot 0 and call 59 ends on 11; the copy just freed is not taken
        // again at once.
        EXPECT_EQ(SlotOf(*pool, copy), call % 24);
        copy->SetActive(false); // the copy's own behaviour ends it
    }
    EXPECT_EQ(pool->poolSize(), 24);
}

TEST_F(ObjectPoolTest, PoolOfOneHasNoProbeAndGrowsAtTheFirstCall) {
    ObjectPool* pool = MakePool(1);
    ASSERT_EQ(pool->poolSize(), 1);

    // One slot allows zero probes, so the single copy is not looked at though it is free; after
    // growth the first step lands on slot 0.
    GameObject* copy = pool->GetNext();
    EXPECT_EQ(pool->poolSize(), 2);
    EXPECT_EQ(SlotOf(*pool, copy), 0);
}

TEST_F(ObjectPoolTest, WithGrowthOffAnExhaustedPoolGivesNothing) {
    ObjectPool* pool = MakePool(3, /*growth=*/false);
    HandOutAll(*pool);

    EXPECT_EQ(pool->GetNext(), nullptr);
    EXPECT_EQ(pool->poolSize(), 3);
}

TEST_F(ObjectPoolTest, ResetAllFreesEveryCopy) {
    ObjectPool* pool = MakePool(4, /*growth=*/false);
    HandOutAll(*pool);

    pool->ResetAll();
    for (const Ref<GameObject>& copy : pool->pool())
        EXPECT_FALSE(copy->activeSelf());
    EXPECT_NE(pool->GetNext(), nullptr);
}

TEST_F(ObjectPoolTest, DestroyedCopyIsNeverHandedOut) {
    ObjectPool* pool = MakePool();
    Object::DestroyImmediate(pool->pool()[0].get());

    // The first probe meets the destroyed slot 0; the second, two further on, slot 2.
    EXPECT_EQ(SlotOf(*pool, pool->GetNext()), 2);
}

TEST_F(ObjectPoolTest, AddNewPoolFillsOnceFromTheTemplate) {
    GameObject* where = GameObject::Create("Holder");
    // The template is passed in, so no build scope is needed; a size of 24 rather than 48 shows a
    // single fill.
    ObjectPool* pool = ObjectPool::AddNewPool(*where, CopyTemplate());

    EXPECT_EQ(where->GetComponent<ObjectPool>(), pool);
    ASSERT_EQ(pool->poolSize(), 24);
    for (const Ref<GameObject>& copy : pool->pool())
        EXPECT_EQ(copy->name(), "Copy");
}

TEST_F(ObjectPoolTest, PoolThatCannotGrowSaysSoAndGivesNothing) {
    struct Case {
        const char* name;
        int reallocationSize;
        Prefab templ;
        int expectedSize;
        const char* message;
    };
    const Case cases[] = {
        {"no template", 24, Prefab{}, 0, "no template"},
        {"batch of zero", 0, CopyTemplate(), 0, "at least 1"},
        {"negative batch", -3, CopyTemplate(), 0, "at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sink appends to one vector, and a message from the case before would otherwise be
        // the one examined.
        errors.clear();
        // Before MakePool, so that a message raised while filling is caught too.
        CatchErrors();
        ObjectPool* pool = MakePool(c.reallocationSize, true, c.templ);

        EXPECT_EQ(pool->GetNext(), nullptr);
        EXPECT_EQ(pool->poolSize(), c.expectedSize);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
    }
}

} // namespace
