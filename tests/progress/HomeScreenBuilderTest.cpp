/*
 * Builds the home screen by code on a bare engine, without the game scene, and checks the play
 * button's place, size and label. The screen size and language are fixed before each test, since
 * the measurements and the texts depend on them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/progress/HomeScreenBuilder.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {
class HomeScreenBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        Screen::SetResolution(1242, 2208);
        LocalizationManager::Init(std::string(THRONGS_SOURCE_DIR) + "/content/text");
        LocalizationManager::SetLanguage("English");
    }
    void TearDown() override {
        LocalizationManager::Reset();
        Prefs::DeleteAll();
    }

    // Finds a label by its object's name. A missing one throws and so fails the test with that
    // name, which lets callers use the reference without a null check.
    static const Text& Label(const GameObject& button, const std::string& name) {
        for (const Text* text : button.GetComponentsInChildren<Text>())
            if (text->gameObject().name() == name)
                return *text;
        throw std::logic_error("no label " + name);
    }

    Engine engine;
};

TEST_F(HomeScreenBuilderTest, ThePlayButtonIsALargePillInTheLowerScreenWithItsLabelTranslated) {
    GameObject& home = HomeScreenBuilder::Build();
    engine.Frame(1.0f / 30);
    const Button* play = home.GetComponentInChildren<Button>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameObject().name(), HomeScreenBuilder::PlayButtonName);
    EXPECT_TRUE(play->IsInteractable());
    ASSERT_NE(play->GetComponent<Image>()->sprite(), nullptr);
    const Rect rect = play->GetComponent<RectTransform>()->screenRect();
    // On the 1242 by 2208 screen the button must be wider than 496.8 pixels, with its centre below
    // a height of 883.2.
    EXPECT_GT(rect.width, Screen::width * 0.4f);
    EXPECT_LT(rect.center().y, Screen::height * 0.4f);
    EXPECT_EQ(Label(play->gameObject(), "PlayButtonText").text(), "PLAY");
    EXPECT_EQ(Label(play->gameObject(), "PlayButtonTextShadow").text(), "PLAY");

    // The screen is not built again: the existing label must pick up the new language within a
    // frame.
    LocalizationManager::SetLanguage("French");
    engine.Frame(1.0f / 30);
    EXPECT_EQ(Label(play->gameObject(), "PlayButtonText").text(), "JOUER");
}
} // namespace
