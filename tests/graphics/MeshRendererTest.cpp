/*
 * Checks where a renderer's colour and transparency come from: a material shared with others, a
 * copy of its own, or a property block laid over either. Two renderers start on one material, so a
 * change to the first that leaks shows up in the second or in the material.
 */
#include <gtest/gtest.h>

#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace {
class MeshRendererTest : public ::testing::Test {
protected:
    Engine engine;
    std::shared_ptr<Material> shared = std::make_shared<Material>(Color{0.5f, 0.5f, 0.5f, 1});
    // Members are initialised in the order they are declared: the engine and the material must
    // come before the renderers that use them.
    MeshRenderer* a = GameObject::Create("a")->AddComponent<MeshRenderer>(MeshKind::UnitBody, shared);
    MeshRenderer* b = GameObject::Create("b")->AddComponent<MeshRenderer>(MeshKind::UnitBody, shared);
};

TEST_F(MeshRendererTest, PropertyBlockTintsOneRendererAndLeavesTheMaterial) {
    MaterialPropertyBlock block;
    a->GetPropertyBlock(block);
    block.SetColor(Color::red());
    a->SetPropertyBlock(block);
    EXPECT_EQ(a->DrawColor(), Color::red());
    EXPECT_EQ(b->DrawColor(), shared->color);
    EXPECT_EQ(shared->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(a->sharedMaterial(), shared);
}

TEST_F(MeshRendererTest, OwnMaterialIsACopyMadeOnce) {
    a->material().color = Color::blue();
    // This second call must return the copy made by the first; a new copy of the shared material
    // would lose the blue.
    a->material().transparent = true;
    EXPECT_NE(a->sharedMaterial(), shared);
    EXPECT_EQ(a->DrawColor(), Color::blue());
    EXPECT_TRUE(a->IsTransparent());
    EXPECT_EQ(&a->material(), a->sharedMaterial().get());
    EXPECT_EQ(shared->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(b->IsTransparent());
}

// What an obstacle does when it starts and stops hiding the crowd.
TEST_F(MeshRendererTest, SwappingTheSharedMaterialSwitchesTransparency) {
    const auto seeThrough = std::make_shared<Material>(Color{1, 1, 1, 0.3f}, true);
    a->SetSharedMaterial(seeThrough);
    EXPECT_TRUE(a->IsTransparent());
    EXPECT_EQ(a->DrawColor(), seeThrough->color);
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->IsTransparent());
}

TEST(MaterialPropertyBlockTest, KeepsTheLastColourUntilCleared) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.HasColor());
    // Without a colour GetColor returns clear, so HasColor is what tells an unset colour from one
    // set to clear.
    EXPECT_EQ(block.GetColor(), Color::clear());
    block.SetColor(Color::green());
    block.SetColor(Color::yellow());
    EXPECT_EQ(block.GetColor(), Color::yellow());
    EXPECT_FALSE(block.isEmpty());
    block.Clear();
    EXPECT_FALSE(block.HasColor());
    EXPECT_EQ(block.GetColor(), Color::clear());
}
} // namespace
