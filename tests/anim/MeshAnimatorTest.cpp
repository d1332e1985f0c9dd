/*
 * Checks how the animator picks an entry, advances it and turns it into a pose. Play selects an
 * entry and restarts the clock only when the entry changes; engine frames then move the playback
 * time, from which SwingDegrees and BobHeight are read. The cases cover the default entry,
 * repeated and out-of-range requests, the amplitudes over a stride, and an emptied list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/MeshAnimator.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace {
constexpr float kFrame = 1.0f / 30.0f;

class MeshAnimatorTest : public ::testing::Test {
protected:
    MeshAnimator* Make(int defaultAnimation) {
        GameObject* object = GameObject::Create("Body");
        // The object stays inactive until the default is set, because the animator starts its
        // default on being enabled; added to an active object it would start before the caller's
        // value was in place.
        object->SetActive(false);
        auto* animator = object->AddComponent<MeshAnimator>();
        animator->defaultAnimation = defaultAnimation;
        object->SetActive(true);
        return animator;
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            engine.Frame(kFrame);
    }

    Engine engine;
};

TEST_F(MeshAnimatorTest, PlaysItsDefaultWhenEnabled) {
    EXPECT_EQ(Make(MeshAnimator::kRun)->currentAnimation(), MeshAnimator::kRun);
    EXPECT_EQ(Make(MeshAnimator::kIdle)->currentAnimation(), MeshAnimator::kIdle);
}

TEST_F(MeshAnimatorTest, ReplayingTheSameEntryKeepsItsStride) {
    MeshAnimator* animator = Make(MeshAnimator::kWalk);
    Run(1);
    const float before = animator->playbackTime();
    // Asking for the entry that already plays must not reset its time, so callers may repeat the
    // request without making the legs jump.
    animator->Play(MeshAnimator::kWalk);
    EXPECT_FLOAT_EQ(animator->playbackTime(), before);
    animator->Play(MeshAnimator::kRun);
    EXPECT_EQ(animator->currentAnimation(), MeshAnimator::kRun);
    EXPECT_FLOAT_EQ(animator->playbackTime(), 0);
}

TEST_F(MeshAnimatorTest, AnIndexOutsideTheListIsIgnored) {
    MeshAnimator* animator = Make(MeshAnimator::kRun);
    animator->Play(3);
    animator->Play(-1);
    EXPECT_EQ(animator->currentAnimation(), MeshAnimator::kRun);
}

// Over a whole stride, the largest swing and rise are each entry's amplitudes: running
// swings and bobs more than walking, standing barely moves.
TEST_F(MeshAnimatorTest, PoseFollowsTheEntry) {
    MeshAnimator* animator = Make(MeshAnimator::kWalk);
    for (const int entry : {MeshAnimator::kWalk, MeshAnimator::kRun, MeshAnimator::kIdle}) {
        animator->Play(entry);
        const MeshAnimation& clip = animator->animations[static_cast<size_t>(entry)];
        // Both peaks are gathered from samples 1/30 s apart, which can miss the true maximum;
        // hence the tolerance of 5 percent, with 1e-4 added for amplitudes at or near zero.
        float swing = 0, bob = 0;
        for (float t = 0; t < clip.cycleSeconds; t += kFrame) {
            engine.Frame(kFrame);
            swing = std::max(swing, std::abs(animator->SwingDegrees()));
            bob = std::max(bob, animator->BobHeight());
            EXPECT_GE(animator->BobHeight(), 0);
        }
        EXPECT_NEAR(swing, clip.swingDegrees, clip.swingDegrees * 0.05f + 1e-4f) << clip.name;
        EXPECT_NEAR(bob, clip.bobHeight, clip.bobHeight * 0.05f + 1e-4f) << clip.name;
    }
    EXPECT_GT(animator->animations[MeshAnimator::kRun].swingDegrees,
              animator->animations[MeshAnimator::kWalk].swingDegrees);
}

TEST_F(MeshAnimatorTest, EmptyListGivesARestPose) {
    MeshAnimator* animator = Make(MeshAnimator::kWalk);
    // The entry selected earlier now points at nothing, so both pose readings have to cope with an
    // index outside the list.
    animator->animations.clear();
    Run(0.5f);
    EXPECT_EQ(animator->SwingDegrees(), 0);
    EXPECT_EQ(animator->BobHeight(), 0);
}
} // namespace
