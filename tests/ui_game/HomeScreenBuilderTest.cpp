/*
 * Launches the home screen at six window sizes and judges its layout by screen rectangles in
 * pixels: controls in view and apart, the play button largest, the testers' read-outs clear, the
 * name and the rank bar readable. Set-up fixes the window size, then each test launches the scene
 * and runs it for 0.2 s before measuring. Controls are found by their path under the home
 * container. The size is global state, so tear-down puts the reference size back.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/content/UiLayoutPaths.h"
#include "game/devtools/DebugManager.h"
#include "game/ui/HomeScreenBuilder.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/progress/HomeScene.h"
#include "tests/ui/FitCheck.h"

namespace {
struct ScreenCase {
    int width;
    int height;
};

// The home screen as the game builds it, on phones and desktop windows of either shape.
class HomeScreenBuilderTest : public HomeScene, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Comes before the test's own call to Launch, so the screen is built at this size from the
    // start.
    void SetUp() override { Screen::SetResolution(GetParam().width, GetParam().height); }
    void TearDown() override { Screen::SetResolution(1242, 2208); }

    // Paths start at the home container. In the rectangles y grows upward, which is why the
    // banner's height is compared with yMin.
    static Rect On(const std::string& path) {
        const Transform& container = Refs().Container->transform();
        return UiTreeBuilder::Get<RectTransform>(container, path).screenRect();
    }
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: for spans 0
// to 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_P(HomeScreenBuilderTest, EveryControlIsOnScreenAboveTheBannerAndClearOfTheOthers) {
    Launch(0);
    Seconds(0.2f); // the screen settles its scale once started
    // The banner's height is the lower limit for the controls, which means something only while a
    // banner is up.
    ASSERT_TRUE(PublisherSdk::IsBannerShowing());
    const float banner = PublisherSdk::BannerPixelHeight(static_cast<float>(Screen::height));
    const std::vector<std::string> controls{"Settings",   "Logo",         "Xp",        "Best",
                                            "RVPanel",    "PreviousSkin", "NextSkin",  "NameField",
                                            "SkinButton", "MapButton",    "PlayButton"};
    std::vector<std::pair<std::string, Rect>> rects;
    for (const std::string& name : controls)
        rects.emplace_back(name, On(name));
    for (const auto& [name, rect] : rects) {
        SCOPED_TRACE(name);
        EXPECT_GE(rect.xMin(), 0);
        EXPECT_LE(rect.xMax(), static_cast<float>(Screen::width));
        EXPECT_GE(rect.yMin(), banner);
        EXPECT_LE(rect.yMax(), static_cast<float>(Screen::height));
    }
    // Starting j after i takes each pair once and never a control with itself: 11 controls make 55
    // pairs.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i].second, rects[j].second))
                << rects[i].first << " and " << rects[j].first;
}

TEST_P(HomeScreenBuilderTest, PlayIsTheLargestButtonWithItsLabelTranslated) {
    Launch(0);
    Seconds(0.2f);
    const Rect play = On("PlayButton");
    for (const char* other : {"SkinButton", "MapButton", "RVPanel", "NextSkin", "Settings"})
        EXPECT_GT(play.width * play.height, On(other).width * On(other).height) << other;
    EXPECT_EQ(Refs().PlayButtonText->text(), "PLAY");
    LocalizationManager::SetLanguage("French");
    // The labels are read a frame after the language changes. The shadow is a text of its own and
    // has to follow the label, or the old word would show behind the new one.
    engine.Frame(kFrame);
    EXPECT_EQ(Refs().PlayButtonText->text(), "JOUER");
    EXPECT_EQ(Refs().PlayButtonTextShadow->text(), "JOUER");
}

// The testers' tab and read-outs, as their menu opens them over the home screen: clear of
// every control.
TEST_P(HomeScreenBuilderTest, TheTestersTabAndReadOutsKeepClearOfTheControls) {
    Launch(0);
    Seconds(0.2f);
    const DebugManager::EditorReferences& debug = DebugManager::Get().references;
    // The testers' widgets are reached from the debug manager's objects, so On(), which starts at
    // the home container, does not serve here.
    const auto rect = [](const Transform& from, const std::string& path) {
        return UiTreeBuilder::Get<RectTransform>(from, path).screenRect();
    };
    const std::vector<std::pair<std::string, Rect>> testers{
        {"tab", rect(debug.testModeWindow->transform(), "DebugSwitch")},
        {"fps", rect(debug.diagnostics->transform(), "FPSDisplay")},
        {"taps", rect(debug.diagnostics->transform(), "TapPerSecDisplay")}};
    for (const auto& [name, shown] : testers) {
        SCOPED_TRACE(name);
        EXPECT_GE(shown.xMin(), 0);
        EXPECT_LE(shown.xMax(), static_cast<float>(Screen::width));
        EXPECT_LE(shown.yMax(), static_cast<float>(Screen::height));
        for (const char* control : {"Settings", "Logo", "Xp", "Best", "RVPanel", "PreviousSkin", "NextSkin",
                                    "NameField", "SkinButton", "MapButton", "PlayButton"})
            EXPECT_FALSE(Overlap(shown, On(control))) << control;
    }
}

// A wide screen keeps the player's crowd between its two columns of controls with the name
// under it, rather than a bare street down the middle.
TEST_P(HomeScreenBuilderTest, TheNameStandsUnderTheCrowdInTheMiddle) {
    Launch(0);
    Seconds(0.2f);
    const Rect name = On("NameField");
    // The field has to cross the middle, not be centred on it: in a window 960 wide it starts left
    // of 480 and ends right of it.
    const float middle = static_cast<float>(Screen::width) / 2;
    EXPECT_LT(name.xMin(), middle);
    EXPECT_GT(name.xMax(), middle);
    EXPECT_LT(name.yMax(), static_cast<float>(Screen::height) / 2) << "below the crowd";
}

// At the first experience points of a rank the bar's fill already shows beside the medal,
// and its numbers say what they count.
TEST_P(HomeScreenBuilderTest, TheRankBarShowsItsFirstPointsAndNamesThem) {
    Launch(1); // a tenth of the first rank
    Seconds(0.2f);
    const Image& bar = *Refs().XpBar;
    ASSERT_FLOAT_EQ(bar.fillAmount(), 0.1f);
    const Rect track = bar.GetComponent<RectTransform>()->screenRect();
    // The visible end is taken as a share of the track's width, separately from the fill amount.
    // On a track 400 pixels wide the fill must reach more than 20 pixels past the medal.
    const float fillEnd = track.xMin() + track.width * bar.visibleTo();
    const Rect medal = Refs().MedalImage->GetComponent<RectTransform>()->screenRect();
    EXPECT_GT(fillEnd - medal.xMax(), 0.05f * track.width) << "the fill shows clear of the medal";
    EXPECT_EQ(Refs().XpText->text(), "1 / 10");
    EXPECT_EQ(UiTreeBuilder::Get<Text>(Refs().Container->transform(), "Xp/Caption").text(), "XP");
}

// The longest name the field takes, typed or stored, in narrow and wide letters, stays on one
// line inside the pill; while typed its start gives way to the caret.
TEST_P(HomeScreenBuilderTest, ASixteenCharacterNameFitsTheNamePill) {
    Launch(0);
    Seconds(0.2f);
    InputField& field = *Refs().PseudoInputField;
    const RectTransform& pill = *field.GetComponent<RectTransform>();
    const Text& text = *field.textComponent();
    // The last name has sixteen characters but takes 48 bytes in UTF-8, so a limit counted in
    // bytes would cut it.
    for (const char* name : {"Maximilian Smith", "WWWWWWWWWWWWWWWW", "玩家玩家玩家玩家玩家玩家玩家玩家"}) {
        SCOPED_TRACE(name);
        field.SetTextWithoutNotify(name);
        EXPECT_EQ(field.text(), name) << "within the character limit";
        ExpectFitsOnOneLine(text, pill);
        // Each name is measured at rest and again while edited. The field is then deactivated so
        // that the next name starts at rest.
        field.ActivateInputField();
        ExpectFitsOnOneLine(text, pill);
        field.DeactivateInputField();
    }
    // With no name the placeholder is what shows, and it has to fit the same pill.
    field.SetTextWithoutNotify("");
    ExpectFitsOnOneLine(dynamic_cast<const Text&>(*field.placeholder()), pill);
    // This compares the text's rectangle and not its letters; the field is empty by now, so the
    // result does not hang on a particular name.
    EXPECT_LE(text.GetComponent<RectTransform>()->screenRect().xMax(), On("NameField/Pencil").xMin())
        << "the name keeps clear of the pencil";
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeScreenBuilderTest,
                         ::testing::Values(ScreenCase{540, 960}, ScreenCase{1080, 2340}, ScreenCase{960, 540},
                                           ScreenCase{1280, 720}, ScreenCase{1600, 900},
                                           ScreenCase{1536, 2048}),
                         [](const auto& info) {
                             // Gives names such as 540x960. Test name suffixes may hold only
                             // letters, digits and underscores, hence the letter between the
                             // numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
} // namespace
