#include <gtest/gtest.h>

#include "game/content/ColourContrast.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/DebugMenuBuilder.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Tag.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {
// The menu as the game builds it, under a camera, with its window open.
DebugManager& OpenMenu(Engine& engine) {
    DebugManager* menu = nullptr;
    {
        const Engine::BuildScope wiring(engine);
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(Tag::MainCamera);
        camera->AddComponent<Camera>();
        menu = &DebugMenuBuilder::Build();
    }
    engine.Frame(1.0f / 30);
    menu->references.testModeWindow->SetActive(true);
    return *menu;
}

// The whole menu, its last row included, shows between the top of the screen and the
// publisher's banner, in a phone's window either way round.
TEST(DebugMenuBuilderTest, ThePanelShowsWholeAboveTheBanner) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{960, 540}, std::pair{1242, 2208}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Engine engine;
        Screen::SetResolution(width, height);
        DebugManager* menu = &OpenMenu(engine);
        const Rect panel = menu->references.testModeMainPanel->screenRect();
        const float banner = PublisherSdk::BannerPixelHeight(static_cast<float>(height));
        EXPECT_GE(panel.xMin(), 0);
        EXPECT_LE(panel.xMax(), static_cast<float>(width));
        EXPECT_LE(panel.yMax(), static_cast<float>(height));
        EXPECT_GE(panel.yMin(), banner);
    }
    Screen::SetResolution(1242, 2208);
}

// The cohort list, opened, reads row by row: each option's text on its row's fill.
TEST(DebugMenuBuilderTest, TheOpenCohortListReads) {
    Engine engine;
    DebugManager* menu = &OpenMenu(engine);
    Dropdown& cohorts = *menu->references.abTestDropDown;
    cohorts.ClearOptions();
    cohorts.AddOptions({"Control", "Bots", "Time"});
    cohorts.SetValueWithoutNotify(1);
    cohorts.Show();
    ASSERT_NE(cohorts.list(), nullptr);
    ASSERT_EQ(cohorts.list()->transform().children().size(), 3u);
    for (const Transform* row : cohorts.list()->transform().children()) {
        const Color fill = row->gameObject().GetComponent<Image>()->color();
        const Text* label = row->GetChild(0)->gameObject().GetComponent<Text>();
        EXPECT_GE(ContrastRatio(label->color(), fill), 4.5f) << label->text();
    }
}
} // namespace
