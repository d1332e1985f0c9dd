/*
 * Checks what a DrawList gathers from the scene for one frame. Collect walks the engine's objects
 * and fills lists of instances, one opaque and one transparent per mesh kind, beside texts,
 * sticks, the camera and the look; SortTransparent is a separate call that orders the transparent
 * ones afterwards. With leaveOutUnseen set before Collect, objects out of view are dropped and
 * small unit bodies move to coarser meshes. Each Collect starts afresh, so several tests collect
 * twice to compare the two modes.
 */
#include <gtest/gtest.h>

#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SceneLook.h"
#include "platform/graphics/WorldText.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Engine.h"

namespace {
class DrawListTest : public ::testing::Test {
protected:
    MeshRenderer* Make(MeshKind mesh, std::shared_ptr<Material> material, Transform* parent = nullptr) {
        return GameObject::Create("mesh", parent)->AddComponent<MeshRenderer>(mesh, std::move(material));
    }
    // The lists are indexed by the mesh kind's number. The reference points into the list itself,
    // so what it shows changes with the next Collect.
    const std::vector<DrawList::Instance>& Opaque(MeshKind kind) {
        return list.opaque[static_cast<size_t>(kind)];
    }
    const std::vector<DrawList::Instance>& Transparent(MeshKind kind) {
        return list.transparent[static_cast<size_t>(kind)];
    }

    Engine engine;
    DrawList list;
    // The second argument of Material marks it transparent, which decides between the opaque and
    // the transparent lists; solid leaves it at its default.
    std::shared_ptr<Material> solid = std::make_shared<Material>(Color{0.8f, 0.8f, 0.8f, 1});
    std::shared_ptr<Material> glass = std::make_shared<Material>(Color{1, 1, 1, 0.3f}, true);
};

TEST_F(DrawListTest, BatchesByMeshAndTransparency) {
    Make(MeshKind::Box, solid);
    Make(MeshKind::Box, solid);
    Make(MeshKind::Box, glass);
    Make(MeshKind::UnitBody, solid);
    list.Collect(engine);
    EXPECT_EQ(Opaque(MeshKind::Box).size(), 2u);
    EXPECT_EQ(Transparent(MeshKind::Box).size(), 1u);
    EXPECT_EQ(Opaque(MeshKind::UnitBody).size(), 1u);
    EXPECT_EQ(list.InstanceCount(), 4u);
    EXPECT_EQ(Transparent(MeshKind::Box)[0].color, glass->color);
}

TEST_F(DrawListTest, SkipsInactiveObjectsAndDisabledRenderers) {
    // Two ways to be hidden: the sphere is active itself but sits under an inactive parent, and
    // the cone's object is active but its renderer is off.
    MeshRenderer* hidden = Make(MeshKind::Box, solid);
    Make(MeshKind::Sphere, solid, &hidden->transform());
    hidden->gameObject().SetActive(false);
    Make(MeshKind::Cone, solid)->SetEnabled(false);
    list.Collect(engine);
    EXPECT_EQ(list.InstanceCount(), 0u);
}

TEST_F(DrawListTest, ComposesTheHierarchyIntoWorldMatrices) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 0, 90));
    parent->transform().SetLocalScale({2, 2, 2});
    MeshRenderer* child = Make(MeshKind::Box, solid, &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    list.Collect(engine);
    // The matrix is stored by columns: 0 to 2 hold the x axis and 12 to 14 the position. The
    // child's local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2,
    // 0).
    const auto& m = Opaque(MeshKind::Box).at(0).model;
    const Vector3 expected = child->transform().position();
    EXPECT_NEAR(m[12], expected.x, 1e-4f);
    EXPECT_NEAR(m[13], expected.y, 1e-4f);
    EXPECT_NEAR(m[14], expected.z, 1e-4f);
    // The child's x axis, turned and scaled with its parent.
    const Vector3 axis = child->transform().rotation() * Vector3{2, 0, 0};
    EXPECT_NEAR(m[0], axis.x, 1e-4f);
    EXPECT_NEAR(m[1], axis.y, 1e-4f);
}

TEST_F(DrawListTest, AnimatorPosesTheMeshesBelowIt) {
    GameObject* body = GameObject::Create("body");
    auto* animator = body->AddComponent<MeshAnimator>();
    animator->animations = {{"walk", 1, 30, 0.5f}};
    Make(MeshKind::UnitBody, solid, &body->transform());
    for (int i = 0; i < 7; ++i)
        engine.Frame(1.0f / 30);
    list.Collect(engine);
    const auto& instance = Opaque(MeshKind::UnitBody).at(0);
    EXPECT_FLOAT_EQ(instance.swingDegrees, animator->SwingDegrees());
    EXPECT_FLOAT_EQ(instance.model[14], -animator->BobHeight());
    // The bob lifts the body towards -z, hence the minus sign above. This check makes sure that
    // the bob is not zero after the seven frames, or the comparison would prove little.
    EXPECT_LT(instance.model[14], 0);
}

TEST_F(DrawListTest, CollectsParticlesTextsAndSticks) {
    auto* burst = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    burst->burstCount = 5;
    burst->Play();
    auto* text = GameObject::Create("text")->AddComponent<WorldText>();
    text->text = "+1";
    text->fontSize = 15;
    text->transform().SetPosition({1, 2, -3});
    // A text left without a string adds nothing to the list, so just one entry is expected below.
    GameObject::Create("silent")->AddComponent<WorldText>();
    auto* joystick = GameObject::Create("Joystick")->AddComponent<Joystick>();
    Input::SetPointer({100, 200}, true);
    engine.Frame(1.0f / 30);
    list.Collect(engine);
    EXPECT_EQ(Transparent(MeshKind::Sphere).size(), 5u);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "+1");
    // The line height in world units is a tenth of the font size: 15 gives 1.5.
    EXPECT_FLOAT_EQ(list.texts[0].lineHeight, 1.5f);
    EXPECT_EQ(list.texts[0].position, Vector3(1, 2, -3));
    ASSERT_EQ(list.sticks.size(), 1u);
    EXPECT_EQ(list.sticks[0].base, Vector2(100, 200));
    EXPECT_EQ(list.sticks[0].range, joystick->MovementRange);
}

TEST_F(DrawListTest, TransparentInstancesGoFarthestFirst) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -50});
    // Seen from z = -50 the distances are 40, 10 and 25, so the sorted order is -10, -25, -40. The
    // boxes are created in another order, so that creation order alone would not pass.
    for (const float z : {-10.0f, -40.0f, -25.0f})
        Make(MeshKind::Box, glass)->transform().SetPosition({0, 0, z});
    list.Collect(engine);
    list.SortTransparent();
    // The camera carries no MainCamera tag; Collect still records it.
    ASSERT_EQ(list.camera, camera);
    const auto& boxes = Transparent(MeshKind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FLOAT_EQ(boxes[0].model[14], -10);
    EXPECT_FLOAT_EQ(boxes[2].model[14], -40);
}
} // namespace

// The window leaves out what its camera cannot see, but a box whose flattened shadow may
// reach into view; a list left as it is holds everything.
TEST_F(DrawListTest, LeavesOutWhatTheCameraCannotSeeWhenAsked) {
    GameObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -50});
    Make(MeshKind::Box, solid)->transform().SetPosition({0, 0, 0});        // ahead
    Make(MeshKind::Box, solid)->transform().SetPosition({16, 0, 0});       // at the side edge
    Make(MeshKind::UnitBody, solid)->transform().SetPosition({40, 0, 0});  // off to the side
    Make(MeshKind::UnitBody, solid)->transform().SetPosition({0, 0, -80}); // behind
    MeshRenderer* caster = Make(MeshKind::Box, solid);
    caster->transform().SetPosition({0, 60, 0}); // above the view, its shadow perhaps in it
    caster->shadow = ShadowShape::Projected;
    list.Collect(engine);
    EXPECT_EQ(list.InstanceCount(), 5u);
    list.leaveOutUnseen = true;
    list.Collect(engine);
    // The boxes ahead, at the edge and above the view stay, the last for its shadow's sake; both
    // unit bodies go. The second Collect replaces the five instances of the first.
    EXPECT_EQ(Opaque(MeshKind::Box).size(), 3u);
    EXPECT_TRUE(Opaque(MeshKind::UnitBody).empty());
}

// An object whose drawn radius is out of view is left out with everything under it, even a
// child placed in view; a radius scaled up into view, or in view, keeps it.
TEST_F(DrawListTest, LeavesOutTheTreeUnderBoundsOutOfView) {
    GameObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -50});
    const auto bounded = [&](const Vector3& at, float scale) {
        GameObject* unit = GameObject::Create("unit");
        // The radius is in the object's own units and grows with its scale: radius 1 at scale 30
        // reaches 30 units, so the unit at x = 35 extends in to x = 5.
        unit->drawnRadius = 1;
        unit->transform().SetPosition(at);
        unit->transform().SetLocalScale({scale, scale, scale});
        return unit;
    };
    // SetPosition works in world space, so this body stands in the middle of the view while its
    // parent stays at x = 40. It is still dropped, because the parent's bounds are tested first
    // and end the walk there.
    Make(MeshKind::UnitBody, solid, &bounded({40, 0, 0}, 1)->transform())->transform().SetPosition({0, 0, 0});
    Make(MeshKind::UnitBody, solid, &bounded({35, 0, 0}, 30)->transform());
    Make(MeshKind::UnitBody, solid, &bounded({0, 5, 0}, 1)->transform());
    list.leaveOutUnseen = true;
    list.Collect(engine);
    EXPECT_EQ(list.InstanceCount(), 2u);
    list.leaveOutUnseen = false;
    list.Collect(engine);
    EXPECT_EQ(list.InstanceCount(), 3u);
}

// A unit body a sliver of the view high is drawn with fewer faces, keeping its pose and
// colour, and one a few pixels high with fewest; a big leader at the same depth, or a body
// up close, keeps them all.
TEST_F(DrawListTest, DrawsUnitBodiesSmallOnScreenWithFewerFaces) {
    GameObject::Create("camera")->AddComponent<Camera>()->transform().SetPosition({0, 0, -50});
    Make(MeshKind::UnitBody, solid)->transform().SetPosition({0, 0, -40});
    MeshRenderer* far = Make(MeshKind::UnitBody, solid);
    far->transform().SetPosition({3, 0, 50});
    MeshRenderer* leader = Make(MeshKind::UnitBody, solid);
    leader->transform().SetPosition({-3, 0, 50});
    leader->transform().SetLocalScale({4, 4, 4});
    Make(MeshKind::UnitBody, solid)->transform().SetPosition({0, 0, 250});
    list.Collect(engine);
    EXPECT_EQ(Opaque(MeshKind::UnitBody).size(), 4u);
    // The same flag turns on the choice of mesh by size; without it all four stay full unit
    // bodies. The depths are 10, 100, 100 and 300. The leader, four times as big at depth 100,
    // looks as tall as a normal body at depth 25 and keeps the full mesh.
    list.leaveOutUnseen = true;
    list.Collect(engine);
    ASSERT_EQ(Opaque(MeshKind::UnitBody).size(), 2u);
    ASSERT_EQ(Opaque(MeshKind::FarUnitBody).size(), 1u);
    ASSERT_EQ(Opaque(MeshKind::DistantUnitBody).size(), 1u);
    const DrawList::Instance& small = Opaque(MeshKind::FarUnitBody)[0];
    EXPECT_FLOAT_EQ(small.model[12], 3);
    EXPECT_FLOAT_EQ(small.model[14], 50);
    EXPECT_FLOAT_EQ(small.color.r, 0.8f);
}

TEST_F(DrawListTest, CarriesShadingShadowAndTheFirstActiveLook) {
    auto building = std::make_shared<Material>(Color{1, 1, 1, 1}, false, Shading::Building);
    Make(MeshKind::Box, building)->shadow = ShadowShape::Projected;
    // The three looks have different strengths, so the value found tells which one was taken. The
    // hidden one comes first to show that being created earlier is not enough.
    GameObject* hidden = GameObject::Create("hidden look");
    hidden->AddComponent<SceneLook>()->look.shadowStrength = 0.1f;
    hidden->SetActive(false);
    GameObject::Create("look")->AddComponent<SceneLook>()->look.shadowStrength = 0.7f;
    GameObject::Create("second look")->AddComponent<SceneLook>()->look.shadowStrength = 0.2f;
    list.Collect(engine);
    ASSERT_EQ(Opaque(MeshKind::Box).size(), 1u);
    EXPECT_EQ(Opaque(MeshKind::Box)[0].shading, Shading::Building);
    EXPECT_EQ(Opaque(MeshKind::Box)[0].shadow, ShadowShape::Projected);
    ASSERT_NE(list.look, nullptr);
    EXPECT_FLOAT_EQ(list.look->shadowStrength, 0.7f);
}
