/*
 * Plays the floating "+1" texts and follows their place, alpha and active flag. A copy is borrowed
 * from a pool, given its text, colour, size and position, and run in frames of 1/30 s until it
 * deactivates itself and can be lent again. The tests cover that one-second course, a respawn in
 * the middle of it, more texts than the pool starts with, the tuning switch and a missing camera.
 * The last one reads the shipped maps and skins and measures the contrast of text, rim and halo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/ColourContrast.h"
#include "game/content/Tuning.h"
#include "game/spawn/ObjectPool.h"
#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/InGameFeedback.h"
#include "platform/core/ColorUtility.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/WorldText.h"
#include "tests/ui_game/HudFixture.h"

namespace {

// Floating texts as the HUD controller lends them out: through the floating-text pool.
class InGameFeedbackTest : public HudFixture {
protected:
    InGameFeedbackTest() {
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Tag::MainCamera);
        // The rotation is a member with an initialiser, so it already has its value when this body
        // runs.
        cameraObject->transform().SetPositionAndRotation({0, -30, -36}, cameraRotation);
        cameraObject->AddComponent<Camera>();
        // The pool is attached to the scene object passed in; the fixture keeps a plain pointer to
        // it and does not free it.
        pool = ObjectPool::AddNewPool(*GameObject::Create("FeedbackPool"),
                                      HudWidgetBuilder::FloatingTextPrefab());
    }

    InGameFeedback& Spawn(const Color& color = Color::white(), const Vector3& position = {4, 5, -2}) {
        GameObject* copy = pool->GetNext();
        auto* feedback = copy->GetComponent<InGameFeedback>();
        feedback->SpawnFeedback("+1", color, 15, position);
        return *feedback;
    }

    // Goes through all copies in the pool, including those added when it grows.
    int ActiveTexts() const {
        int active = 0;
        for (const Ref<GameObject>& copy : pool->pool())
            active += copy->activeSelf() ? 1 : 0;
        return active;
    }

    // Feedbacks switched by the tuning flag, without the match flow.
    void SetFeedbacks(bool enabled) {
        // The first call creates the object if there is none and a later call finds it, so
        // switching off and on again in one test acts on the same flag.
        Tuning* tuning = Tuning::Find();
        if (!tuning)
            tuning = GameObject::Create("Tuning")->AddComponent<Tuning>();
        tuning->EnableFeedbacks = enabled;
    }

    static WorldText& Label(const InGameFeedback& feedback) { return *feedback.references.Text; }

    const Quaternion cameraRotation = Quaternion::Euler(-40, 0, 0);
    ObjectPool* pool = nullptr;
};

TEST_F(InGameFeedbackTest, PoolCopiesStartInactive) {
    EXPECT_EQ(pool->poolSize(), 24);
    EXPECT_EQ(ActiveTexts(), 0);
}

TEST_F(InGameFeedbackTest, ShowsTheTextFacingTheCamera) {
    const Color gold{1, 0.8f, 0.1f, 1};
    InGameFeedback& feedback = Spawn(gold, {4, 5, -2});
    const WorldText& label = Label(feedback);
    EXPECT_EQ(label.text, "+1");
    EXPECT_EQ(label.color, gold);
    EXPECT_FLOAT_EQ(label.fontSize, 15);
    // Placed through the rotated parent: equal up to rounding.
    EXPECT_NEAR(Vector3::Distance(label.transform().position(), {4, 5, -2}), 0, 1e-5f);
    const Quaternion rotation = feedback.transform().rotation();
    // Compared by the angle between the two rotations, because a quaternion and its negative stand
    // for the same turn though their numbers differ.
    EXPECT_NEAR(Quaternion::Angle(rotation, cameraRotation), 0, 1e-3f);
}

TEST_F(InGameFeedbackTest, RisesTowardTheCameraFadesAfterHalfASecondThenFreesItself) {
    InGameFeedback& feedback = Spawn(Color::white(), {4, 5, -2});
    const WorldText& label = Label(feedback);
    float lastZ = -2;
    // Fourteen frames stop just before the half-second mark, so the alpha must still be full while
    // z falls in every frame. The camera is at z -36, so falling means coming nearer.
    for (int frame = 1; frame <= 14; ++frame) { // to 0.467 s
        Advance(FrameTime);
        EXPECT_LT(label.transform().position().z, lastZ) << frame;
        lastZ = label.transform().position().z;
        EXPECT_FLOAT_EQ(label.color.a, 1) << frame;
    }
    // 14 + 9 = 23 frames, inside the fade; the 8 frames that follow make 31, one past the full
    // second.
    Advance(9 * FrameTime); // 0.767 s
    EXPECT_GT(label.color.a, 0);
    EXPECT_LT(label.color.a, 1);
    EXPECT_TRUE(feedback.gameObject().activeSelf());
    Advance(8 * FrameTime); // 1.033 s
    // The whole rise is 3 units along z, from -2 to -5, with x and y unchanged. The label can
    // still be read because the copy is switched off, not destroyed.
    EXPECT_NEAR(Vector3::Distance(label.transform().position(), {4, 5, -5}), 0, 1e-5f);
    EXPECT_FLOAT_EQ(label.color.a, 0);
    EXPECT_FALSE(feedback.gameObject().activeSelf());
}

TEST_F(InGameFeedbackTest, ReusedTextTakesItsAlphaFromTheNewColour) {
    InGameFeedback& first = Spawn();
    Advance(1.1f);
    ASSERT_FALSE(first.gameObject().activeSelf());
    // Woken by hand instead of through the pool, because the test needs this very copy, whose
    // alpha has just faded to 0.
    first.gameObject().SetActive(true);
    first.SpawnFeedback("+2", {0, 1, 0, 0.8f}, 20, {1, 1, -2});
    EXPECT_FLOAT_EQ(Label(first).color.a, 0.8f);
    EXPECT_EQ(Label(first).text, "+2");
    Advance(0.3f);
    EXPECT_FLOAT_EQ(Label(first).color.a, 0.8f);
}

TEST_F(InGameFeedbackTest, RespawnOfALiveTextRestartsItsTimeline) {
    InGameFeedback& feedback = Spawn();
    Advance(0.8f);
    feedback.SpawnFeedback("+1", Color::white(), 15, {0, 0, -2});
    // 0.8 + 0.4 = 1.2 s after the first spawn but only 0.4 s after the second, so the text is
    // still fully opaque. Another 0.7 s brings the second timeline to 1.1 s, past its end.
    Advance(0.4f); // the first timeline would have ended here
    EXPECT_TRUE(feedback.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Label(feedback).color.a, 1);
    Advance(0.7f);
    EXPECT_FALSE(feedback.gameObject().activeSelf());
}

TEST_F(InGameFeedbackTest, ManyTextsAtOnceAllEndAfterASecond) {
    // Thirty texts are more than the 24 copies made at the start, so the pool has to grow rather
    // than take back a text still playing.
    for (int i = 0; i < 30; ++i)
        Spawn();
    EXPECT_EQ(ActiveTexts(), 30);
    Advance(0.9f);
    EXPECT_EQ(ActiveTexts(), 30);
    Advance(0.2f);
    EXPECT_EQ(ActiveTexts(), 0);
}

TEST_F(InGameFeedbackTest, SwitchedOffLeavesNoActiveTextBehind) {
    SetFeedbacks(false);
    // Sixty spawns are more than twice the pool's 24 copies, so texts that stayed lent out would
    // force it to grow. A frame now and then shows that this also holds while the engine runs.
    for (int i = 0; i < 60; ++i) {
        Spawn();
        EXPECT_EQ(ActiveTexts(), 0) << "enrolment " << i;
        if (i % 10 == 0)
            Advance(FrameTime);
    }
    // Every text went straight back: the pool never had to grow.
    EXPECT_EQ(pool->poolSize(), 24);
    SetFeedbacks(true);
    Spawn();
    EXPECT_EQ(ActiveTexts(), 1);
}

TEST_F(InGameFeedbackTest, WithoutAnyCameraTheTextStillPlays) {
    // Destroyed at once, so the camera is already gone when the text spawns in the same frame.
    Object::DestroyImmediate(GameObject::Find("Main Camera"));
    InGameFeedback& feedback = Spawn();
    EXPECT_EQ(Label(feedback).text, "+1");
    Advance(1.1f);
    EXPECT_FALSE(feedback.gameObject().activeSelf());
}

// Every team's "+1" over every ground of the shipped maps, and over its own crowd: the rim
// stands out from the text, and the rim or its halo from what lies under them.
TEST_F(InGameFeedbackTest, TheRimOrItsHaloStandsOutOverEveryGroundAndTheTeamsOwnCrowd) {
    const std::string content = std::string(THRONGS_SOURCE_DIR) + "/content";
    // An unreadable colour is reported, yet a colour is still returned, so the remaining entries
    // are checked too.
    const auto colour = [](const nlohmann::json& value) {
        Color c;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(value.get<std::string>(), c)) << value;
        return c;
    };
    std::vector<Color> grounds;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/maps")) {
        if (entry.path().extension() != ".json")
            continue;
        const nlohmann::json map = nlohmann::json::parse(std::ifstream(entry.path()));
        // A map may leave out its look or any of these fields. Each is tested first, because
        // reading a missing key from a constant JSON object is undefined.
        for (const char* field :
             {"ground", "outskirts", "pavement", "kerb", "street", "park", "roofs", "markings"})
            if (map.contains("look") && map["look"].contains(field))
                grounds.push_back(colour(map["look"][field]));
    }
    // With no grounds found, each text would be checked against its own crowd's colour alone.
    ASSERT_FALSE(grounds.empty());
    const nlohmann::json skins = nlohmann::json::parse(std::ifstream(content + "/skins.json"));
    for (const nlohmann::json& skin : skins["Skins"]) {
        SCOPED_TRACE(skin["Id"].get<std::string>());
        const Color fill = colour(skin["UITextColor"]);
        const WorldText& label = *Spawn(fill).references.Text;
        // A rim that is mostly transparent would barely show, and its contrast would then say
        // little.
        ASSERT_GT(label.outline.a, 0.5f);
        const Color halo = WorldText::HaloFor(label.outline);
        EXPECT_GE(ContrastRatio(fill, label.outline), 4.5f);
        std::vector<Color> under = grounds;
        // Added to a copy of the list, so one team's crowd colour is not carried over to the next
        // team.
        under.push_back(colour(skin["MeshColor"]));
        // One of the two edges is enough for each ground: a rim at 2 with a halo at 9 passes,
        // while 4 and 4 fails.
        for (const Color& ground : under)
            EXPECT_GE(std::max(ContrastRatio(label.outline, ground), ContrastRatio(halo, ground)), 4.5f);
    }
}
} // namespace
