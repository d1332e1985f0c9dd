/*
 * Checks the second text that thickens a label by lying behind it at a small offset. The copy is
 * placed when it is attached, and from then on each frame carries the label's text and size over
 * to it. When the label is gone, the copy keeps what it last received.
 */
#include <gtest/gtest.h>

#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UITextThickness.h"
#include "platform/ui/Text.h"
#include "tests/ui_game/HudFixture.h"

namespace {

class UITextThicknessTest : public HudFixture {
protected:
    // Position (10, 20) and size 104 are the starting values that the offset and size checks below
    // count from.
    UITextThicknessTest() {
        GameObject* labelObject = GameObject::Create("Label", hudRoot);
        labelObject->AddComponent<RectTransform>()->SetAnchoredPosition({10, 20});
        label = labelObject->AddComponent<Text>();
        label->SetText("30s");
        label->SetFontSize(104);
    }

    Text* label = nullptr;
};

// No frame runs here: src is already set when AddComponent returns, so the Text has to be on the
// object first.
TEST_F(UITextThicknessTest, SourceIsTheTextOnItsOwnObject) {
    GameObject* object = GameObject::Create("Copy", hudRoot);
    Text* own = object->AddComponent<Text>();
    auto* thickness = object->AddComponent<UITextThickness>();
    EXPECT_EQ(thickness->src.get(), own);
}

TEST_F(UITextThicknessTest, CopyFollowsTheLabelsTextAndSizeEveryFrame) {
    const UITextThickness& thickness = HudWidgetBuilder::AttachTextThickness(*label, {4, -6}, Color::black());
    const Text& copy = *thickness.src;
    engine.Frame(FrameTime);
    EXPECT_EQ(copy.text(), "30s");
    EXPECT_EQ(copy.fontSize(), 104);
    EXPECT_EQ(copy.color(), Color::black());

    // Colour tags are copied as they stand, not stripped.
    label->SetText("<color=#FF0000>10s</color>");
    label->SetFontSize(120);
    engine.Frame(FrameTime);
    EXPECT_EQ(copy.text(), "<color=#FF0000>10s</color>");
    EXPECT_EQ(copy.fontSize(), 120);
}

// The lower sibling index puts the copy behind the label. Its position is the label's plus the
// offset: 10 + 4 = 14 and 20 - 6 = 14.
TEST_F(UITextThicknessTest, CopySitsJustBehindTheLabelAtItsOffset) {
    const UITextThickness& thickness = HudWidgetBuilder::AttachTextThickness(*label, {4, -6}, Color::black());
    const Transform& copy = thickness.transform();
    EXPECT_EQ(copy.parent(), label->transform().parent());
    EXPECT_EQ(copy.GetSiblingIndex() + 1, label->transform().GetSiblingIndex());
    EXPECT_EQ(thickness.GetComponent<RectTransform>()->anchoredPosition(), (Vector2{14, 14}));
}

TEST_F(UITextThicknessTest, WithoutATargetTheCopyKeepsItsOwnText) {
    UITextThickness& thickness = HudWidgetBuilder::AttachTextThickness(*label, {0, 0}, Color::black());
    engine.Frame(FrameTime);
    thickness.target = nullptr;
    label->SetText("changed");
    engine.Frame(FrameTime);
    EXPECT_EQ(thickness.src->text(), "30s");

    thickness.target = label;
    // The target now refers to a destroyed label, which must count as no target. No frame ran
    // since it was set again, so "changed" never reached the copy.
    Object::DestroyImmediate(label);
    engine.Frame(FrameTime);
    EXPECT_EQ(thickness.src->text(), "30s");
}

} // namespace
