/*
 * Tests the readers that turn the UI's JSON files into UiLayout trees. Most tests load a shipped
 * file, edit the JSON in memory, and pass it through ContentFile::Parse to the reader for that
 * screen. They then look up nodes by slash-separated path, or expect a ContentError whose line
 * names the file and the fault. Because the edits address shipped objects by name or position, a
 * change to those files can require a change here.
 */
#include "game/content/UiLayoutLoader.h"
#include "game/content/ButtonStyle.h"
#include "game/content/UiLayoutPaths.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;
// The shipped files are read from the source tree, so the tests need no installed copy of the
// content.
const std::filesystem::path shippedUi = std::filesystem::path(THRONGS_SOURCE_DIR) / "content" / "ui";

json Shipped(const char* file) {
    // A file that cannot be opened gives an empty stream, which makes the parse throw instead of
    // yielding an empty layout.
    return json::parse(std::ifstream(shippedUi / file));
}

UiLayout ReadHud(const json& data) {
    // The edited JSON is written out and parsed again, so the reader sees it as it would a file.
    // The second argument is the name that error lines begin with.
    const ContentFile file = ContentFile::Parse(data.dump(), "ui/hud.json");
    return ReadHudLayout(file.Root());
}

UiLayout ReadGameOver(const json& data, const std::string& set) {
    // One file holds several sets of panels; the set argument picks the one to read.
    const ContentFile file = ContentFile::Parse(data.dump(), "ui/gameover.json");
    return ReadGameOverLayout(file.Root(), set);
}

TEST(UiLayoutLoaderTest, ShippedLayoutsAreSound) {
    EXPECT_TRUE(CheckUiLayouts(std::string(THRONGS_SOURCE_DIR) + "/content").empty());
}

TEST(UiLayoutLoaderTest, TemplatesAndRepeatsAreExpanded) {
    const UiLayout hud = ReadHud(Shipped("hud.json"));
    // The ranking row is written once with a repeat, and its copies are numbered from 0: Row2 is
    // the third.
    EXPECT_EQ(UiLayoutPaths::Rows(hud.root, UiLayoutPaths::Ranking).size(), 5u);
    const UiLayout::Node* third = hud.root.Find("Game/Ranking/Row2");
    const UiLayout::Node* second = hud.root.Find("Game/Ranking/Row1");
    ASSERT_TRUE(third && second);
    // Neighbouring copies differ by one step of the repeat, here 88 downwards.
    EXPECT_FLOAT_EQ(third->position.y - second->position.y, -88);
    ASSERT_NE(third->Find("Score"), nullptr);
    EXPECT_TRUE(third->Find("Score")->label.has_value());
    // A node's own fields win over its template's.
    EXPECT_FALSE(hud.root.Find(UiLayoutPaths::PinnedRow)->active);

    const UiLayout normal = ReadGameOver(Shipped("gameover.json"), "normal");
    const UiLayout variant = ReadGameOver(Shipped("gameover.json"), "getReward");
    // The panel is the root's first child, and the table's path starts from it. The two sets
    // differ in their number of rows.
    EXPECT_EQ(UiLayoutPaths::Rows(normal.root.children.front(), UiLayoutPaths::Table).size(), 10u);
    EXPECT_EQ(UiLayoutPaths::Rows(variant.root.children.front(), UiLayoutPaths::Table).size(), 4u);
}

// A style colours the button's picture and every text under it, shadows dropped, but not a
// button styled inside it.
TEST(UiLayoutLoaderTest, AStyledButtonTakesTheStylesColours) {
    json data = Shipped("hud.json");
    // The same label goes under both buttons, with a colour and a shadow of its own, so the
    // results show what the style replaced.
    const json label = {{"text", "Go"},
                        {"size", 40},
                        {"color", "#FFFFFF"},
                        {"shadow", {{"offset", {3, -4}}, {"color", "#000000"}}}};
    data["objects"].push_back(
        {{"name", "Go"},
         {"style", "Primary"},
         {"image", {{"sprite", "pill"}, {"color", "#00FF00"}}},
         {"children",
          {{{"name", "Text"}, {"label", label}},
           {{"name", "Inner"}, {"style", "Secondary"}, {"image", {{"sprite", "pill"}}}, {"label", label}}}}});
    const UiLayout hud = ReadHud(data);
    const UiLayout::Node* go = hud.root.Find("Go");
    ASSERT_NE(go, nullptr);
    // The style's fill wins over the picture's own #00FF00.
    EXPECT_EQ(go->image->color, ButtonStyle::Primary().fill);
    EXPECT_EQ(go->Find("Text")->label->color, *ButtonStyle::Primary().text);
    EXPECT_FALSE(go->Find("Text")->label->shadowOffset);
    // Inner lies under Go but has its own style, so its picture and its label follow Secondary,
    // not Primary.
    EXPECT_EQ(go->Find("Inner")->image->color, ButtonStyle::Secondary().fill);
    EXPECT_EQ(go->Find("Inner")->label->color, *ButtonStyle::Secondary().text);
}

// A landscape shape takes its template's fields, the node's own over them, and moves with
// a repeat; the rest of the rectangle stays the node's.
TEST(UiLayoutLoaderTest, LandscapeShapesMergeLikeTheRestOfTheRectangle) {
    json data = Shipped("hud.json");
    // The template gives the anchor and position of the landscape shape, and the node below adds
    // the size. Neither gives a pivot.
    data["templates"]["Tile"] = {{"size", {100, 50}},
                                 {"landscape", {{"anchor", {0.25, 0}}, {"pos", {10, 20}}}}};
    data["objects"].push_back({{"name", "Tiles"},
                               {"children",
                                {{{"name", "Tile"},
                                  {"template", "Tile"},
                                  {"landscape", {{"size", {300, 60}}}},
                                  {"repeat", {{"count", 2}, {"step", {0, -70}}}}}}}});
    const UiLayout hud = ReadHud(data);
    // The copy with index 1, moved by one step.
    const UiLayout::Node* second = hud.root.Find("Tiles/Tile1");
    ASSERT_TRUE(second && second->landscape);
    const UiLayout::Landscape& shape = *second->landscape;
    // A single anchor in the file sets both the minimum and the maximum.
    EXPECT_EQ(shape.anchorMin, (Vector2{0.25f, 0}));
    EXPECT_EQ(shape.anchorMax, (Vector2{0.25f, 0}));
    // The template's (10, 20) plus one step of (0, -70) gives (10, -50).
    EXPECT_EQ(shape.position, (Vector2{10, -50}));
    EXPECT_EQ(shape.size, (Vector2{300, 60}));
    // A field that neither the template nor the node sets stays empty instead of taking a default.
    EXPECT_FALSE(shape.pivot);
    EXPECT_EQ(second->size, (Vector2{100, 50}));
}

TEST(UiLayoutLoaderTest, TheScalerFollowsTheWindowsShape) {
    const UiLayout hud = ReadHud(Shipped("hud.json"));
    EXPECT_EQ(hud.scaler.mode, CanvasScaler::ScreenMatchMode::Expand);
    ASSERT_TRUE(hud.scaler.landscapeReference);
    EXPECT_GT(hud.scaler.landscapeReference->x, hud.scaler.landscapeReference->y);
    json data = Shipped("hud.json");
    // Replaces the whole scaler, so the shipped landscape reference goes with it and must not be
    // filled in by the reader.
    data["scaler"] = {{"mode", "MatchWidthOrHeight"}, {"matchWidthOrHeight", 0.25}};
    const UiLayout weighted = ReadHud(data);
    EXPECT_FLOAT_EQ(weighted.scaler.matchWidthOrHeight, 0.25f);
    EXPECT_FALSE(weighted.scaler.landscapeReference);
}

// One fault to put into a sound file: a name for the failure text, the edit that makes it, and a
// piece of the line the reader must answer with.
struct BadCase {
    const char* what;
    std::function<void(json&)> edit;
    const char* message;
};

class UiLayoutLoaderHudTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(UiLayoutLoaderHudTest, RefusesWithAClearLine) {
    json data = Shipped("hud.json");
    // The edit runs outside the try, so an edit that cannot find its object fails the test and is
    // not taken for a refusal.
    GetParam().edit(data);
    try {
        ReadHud(data);
        FAIL() << GetParam().what << ": accepted";
    } catch (const ContentError& error) {
        const std::string line = error.what();
        // Searching backwards from position 0 can match only at the start, so this asks that the
        // line begin with the file's name.
        EXPECT_EQ(line.rfind("ui/hud.json: ", 0), 0u) << line;
        EXPECT_NE(line.find(GetParam().message), std::string::npos) << line;
    }
}

// Gives a reference into the caller's JSON, so edits through it change that document. The clock is
// found by name and may move among its siblings, but they must stay under the first object.
json& Clock(json& data) {
    for (json& node : data["objects"][0]["children"])
        if (node["name"] == "Clock")
            return node;
    throw std::logic_error("no clock in the shipped HUD");
}

// Each case starts from a freshly loaded HUD, so cases do not affect one another. Edits that copy
// a sound object, such as Balloon from DangerArrow, leave the name as the fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutLoaderHudTest,
    ::testing::Values(
        BadCase{"WiredObjectMissing", [](json& d) { Clock(d)["children"][0]["name"] = "Watch"; },
                "no object \"Game/Clock/Time\""},
        BadCase{"WiredLabelWithoutALabel", [](json& d) { Clock(d)["children"][0].erase("label"); },
                "\"Game/Clock/Time\" needs a label"},
        BadCase{"UnknownSprite", [](json& d) { Clock(d)["image"]["sprite"] = "star"; },
                "\"star\" is not one of the game's pictures"},
        BadCase{"MisspeltField",
                [](json& d) {
                    Clock(d)["positon"] = json::array({0, 0});
                },
                "positon"},
        BadCase{"UnknownTemplate", [](json& d) { Clock(d)["template"] = "Nope"; }, "no template \"Nope\""},
        BadCase{"UnknownCallback", [](json& d) { Clock(d)["button"] = "EXPLODE"; },
                "\"EXPLODE\" is not a callback"},
        BadCase{"KeyAndText", [](json& d) { Clock(d)["children"][0]["label"]["key"] = "_KILL"; }, "not both"},
        BadCase{"AnchorOutOfRange",
                [](json& d) {
                    Clock(d)["anchor"] = json::array({2, 1});
                },
                "anchor"},
        BadCase{"TwoOfAName", [](json& d) { d["objects"].push_back(d["objects"][1]); },
                "two objects named \"BannerBackground\""},
        BadCase{"ClearOfTheBannerAndReshaped",
                [](json& d) {
                    // Either field alone is not the fault; the message refuses the two together.
                    Clock(d)["clearOfBanner"] = true;
                    Clock(d)["landscape"] = {{"anchor", {1, 1}}};
                },
                "not both"},
        BadCase{"UnknownLandscapeField",
                [](json& d) {
                    Clock(d)["landscape"] = {{"rotation", 4}};
                },
                "rotation"},
        BadCase{"PortraitLandscapeReference",
                [](json& d) {
                    // 1300 by 2300 is taller than wide, which a landscape reference may not be.
                    d["scaler"]["landscapeReference"] = json::array({1300, 2300});
                },
                "wider than tall"},
        BadCase{"UnknownScalerMode", [](json& d) { d["scaler"]["mode"] = "Stretch"; }, "Stretch"},
        BadCase{"UnknownButtonStyle", [](json& d) { Clock(d)["style"] = "Loud"; },
                "no button style \"Loud\""},
        BadCase{"StyledWithoutAPicture",
                [](json& d) {
                    Clock(d)["style"] = "Primary";
                    // The style has a picture to fill, so removing the clock's image leaves it
                    // nothing to colour.
                    Clock(d).erase("image");
                },
                "fills its picture, and it has none"},
        BadCase{"NoPhoneSystemThree", [](json& d) { Clock(d)["platform"] = 3; }, "platform"},
        BadCase{"NoMarkerPrefab", [](json& d) { d["prefabs"].erase("Marker"); }, "no prefab \"Marker\""},
        BadCase{"MarkerWithoutItsEdgeCount",
                [](json& d) {
                    // The indices lead through Outside and Frame to Count, the path in the
                    // expected message. Reordering the marker's children in the shipped file would
                    // make this edit hit another object.
                    d["prefabs"]["Marker"]["children"][1]["children"][1]["children"][0].erase("label");
                },
                "\"Outside/Frame/Count\" needs a label"},
        BadCase{"UnknownPrefab", [](json& d) { d["prefabs"]["Balloon"] = d["prefabs"]["DangerArrow"]; },
                "\"Balloon\" is not a prefab"},
        BadCase{
            "SelfUsingTemplate",
            [](json& d) {
                // The template's child uses the template again, so expansion would never end by
                // itself; the reader stops it with a limit on depth.
                d["templates"]["Loop"] = {{"children", json::array({{{"name", "x"}, {"template", "Loop"}}})}};
                Clock(d)["template"] = "Loop";
            },
            "nested too deep"}));

TEST(UiLayoutLoaderTest, TheSettingsPanelNeedsItsSwitchsTwoIconsAndLabel) {
    const auto read = [](const json& data) {
        const ContentFile file = ContentFile::Parse(data.dump(), "ui/settings.json");
        return ReadSettingsLayout(file.Root());
    };
    json data = Shipped("settings.json");
    // The unedited file must pass first, so that the later refusal comes from the edit.
    EXPECT_NO_THROW(read(data));
    json& vibration = data["objects"][0]["children"][0]["children"][1]["children"][2];
    // Guards the chain of indices above: if the shipped panel is rearranged, the test stops here
    // instead of breaking some other object.
    ASSERT_EQ(vibration["name"], "Vibration");
    // The second child is Off, one of the switch's two icons.
    vibration["children"][1].erase("image");
    try {
        read(data);
        FAIL() << "accepted";
    } catch (const ContentError& error) {
        EXPECT_NE(
            std::string(error.what()).find("\"SettingsPanel/Popup/Panel/Vibration/Off\" needs an image"),
            std::string::npos)
            << error.what();
    }
}

TEST(UiLayoutLoaderTest, GameOverPanelsMustBeOneObjectAndTheNormalOneAButton) {
    json data = Shipped("gameover.json");
    data["normal"][0].erase("button");
    EXPECT_THROW(ReadGameOver(data, "normal"), ContentError);
    // The same document still reads for the other set: a fault in one set does not refuse another.
    EXPECT_NO_THROW(ReadGameOver(data, "getReward"));
    // Loads the file again so that the missing button does not carry over.
    data = Shipped("gameover.json");
    data["getReward"].push_back(data["getReward"][0]);
    // The copy gets a new name, so the refusal is for a second panel and not for two objects
    // sharing a name.
    data["getReward"][1]["name"] = "Other";
    EXPECT_THROW(ReadGameOver(data, "getReward"), ContentError);
}

TEST(UiLayoutLoaderTest, MissingFileIsOneLineNamingIt) {
    const auto problems = CheckUiLayouts("/nonexistent-content");
    // A missing folder does not throw; it gives a list of eight lines in a fixed order. Adding a
    // layout to the check changes this count, and may shift the indices below.
    ASSERT_EQ(problems.size(), 8u);
    EXPECT_NE(problems[0].find("hud.json"), std::string::npos);
    EXPECT_NE(problems[1].find("gameover.json"), std::string::npos);
    EXPECT_NE(problems[3].find("home.json"), std::string::npos);
    EXPECT_NE(problems[4].find("settings.json"), std::string::npos);
    EXPECT_NE(problems[5].find("skins.json"), std::string::npos);
    EXPECT_NE(problems[6].find("pause.json"), std::string::npos);
    EXPECT_NE(problems[7].find("display.json"), std::string::npos);
}

UiLayout ReadHome(const json& data) {
    const ContentFile file = ContentFile::Parse(data.dump(), "ui/home.json");
    return ReadHomeLayout(file.Root());
}

// The home screen's objects by name, under its one top object.
json& HomeChild(json& data, const std::string& name) {
    // The named parts sit two levels down, in the first child of the top object. Paths in the
    // messages start at that child, as in "Container/PlayButton", and leave the top object out.
    for (json& node : data["objects"][0]["children"][0]["children"])
        if (node["name"] == name)
            return node;
    throw std::logic_error("no " + name + " in the shipped home screen");
}

class UiLayoutLoaderHomeTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(UiLayoutLoaderHomeTest, RefusesWithAClearLine) {
    json data = Shipped("home.json");
    // As with the HUD, the edit stays outside the try, so a missing object is not mistaken for a
    // refusal.
    GetParam().edit(data);
    try {
        ReadHome(data);
        FAIL() << GetParam().what << ": accepted";
    } catch (const ContentError& error) {
        const std::string line = error.what();
        EXPECT_EQ(line.rfind("ui/home.json: ", 0), 0u) << line;
        EXPECT_NE(line.find(GetParam().message), std::string::npos) << line;
    }
}

// The cases cover a part that is missing, parts that lack the button or image they need, a second
// top object, and a field of the wrong type inside a template.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutLoaderHomeTest,
    ::testing::Values(BadCase{"PlayMissing", [](json& d) { HomeChild(d, "PlayButton")["name"] = "Go"; },
                              "no object \"Container/PlayButton\""},
                      BadCase{"PlayNoButton", [](json& d) { HomeChild(d, "PlayButton").erase("button"); },
                              "\"Container/PlayButton\" needs to be a button"},
                      BadCase{"BarWithoutAnImage",
                              [](json& d) {
                                  // The bar is looked up by name within Xp, so the order of the
                                  // parts there does not matter.
                                  for (json& part : HomeChild(d, "Xp")["children"])
                                      if (part["name"] == "Bar")
                                          part.erase("image");
                              },
                              "\"Container/Xp/Bar\" needs an image"},
                      BadCase{"TwoTopObjects",
                              [](json& d) {
                                  d["objects"].push_back({{"name", "Other"}});
                              },
                              "expected the one home object"},
                      BadCase{"BackdropFlagNotABool",
                              [](json& d) { d["templates"]["Fade"]["image"]["catchesPresses"] = "yes"; },
                              "catchesPresses"}));

} // namespace
