/*
 * Checks that PoolManager::Find returns the component once it is added and null after its object
 * is destroyed, leaving no stale pointer behind.
 */
#include <gtest/gtest.h>

#include "game/spawn/PoolManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

TEST(PoolManagerTest, InstanceLivesFromCreationUntilDestruction) {
    Engine engine;
    GameObject* object = GameObject::Create("Pools");
    auto* pools = object->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Find(), pools);

    Object::DestroyImmediate(object);
    EXPECT_EQ(PoolManager::Find(), nullptr);
}

} // namespace
