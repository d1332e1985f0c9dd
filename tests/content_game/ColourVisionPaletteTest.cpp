/*
 * Checks the palette meant for players with colour vision deficiencies, and the marks that tell
 * teams apart without colour. Difference is first tested against known distances for each vision.
 * Palettes are then written as JSON and read through the real loader, which must refuse the first
 * pair of teams closer than MinimumDifference and name both. Last, the mark pictures are compared
 * pixel by pixel.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/content/ColourVisionPaletteLoader.h"
#include "game/content/ColourVisionSimulation.h"
#include "game/content/UiSprites.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"
#include "platform/ui/Sprite.h"

namespace {
using ColourVisionSimulation::Difference;
using ColourVisionSimulation::Vision;
using ColourVisionSimulation::Visions;

Color Hex(const std::string& hex) {
    // Reads two hex digits and scales them to 0..1: in "#F23030" the digits at 1 are F2, so red is
    // 242 / 255, about 0.949. Position 0 is the hash sign.
    const auto channel = [&hex](size_t at) {
        return static_cast<float>(std::stoi(hex.substr(at, 2), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5)};
}

TEST(ColourVisionSimulationTest, SameColoursAreNothingApartAndBlackAndWhiteAHundredForEveryVision) {
    for (const Vision vision : Visions) {
        // Compared exactly to float precision, since equal inputs must give no distance at all,
        // while the black and white below allow for rounding in the conversion.
        EXPECT_FLOAT_EQ(Difference(Hex("#CC6CA4"), Hex("#CC6CA4"), vision), 0) << Name(vision);
        EXPECT_NEAR(Difference(Hex("#000000"), Hex("#FFFFFF"), vision), 100, 0.01f) << Name(vision);
    }
}

// The standard skins' red and green: far apart, but for those without green cones.
TEST(ColourVisionSimulationTest, RedAndGreenCloseUpForDeuteranopesAlone) {
    // Expected distances for one pair of colours. Only the deuteranopia value falls below the 12
    // that the palettes further down must keep.
    const struct {
        Vision vision;
        float apart;
    } cases[] = {{Vision::Normal, 77.07f},
                 {Vision::Deuteranopia, 8.07f},
                 {Vision::Protanopia, 29.43f},
                 {Vision::Tritanopia, 70.28f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Difference(Hex("#F23030"), Hex("#3CC43C"), c.vision), c.apart, 0.05f) << Name(c.vision);
}

// Ten colours that stay 12 apart for every vision (as content/colourvision.json's), and
// that list with one team's colour changed.
const std::vector<std::string> kApart{"#6F85FF", "#FF1B6B", "#BDA305", "#543EF8", "#4CC9F6",
                                      "#0F8B66", "#CC6CA4", "#5F8000", "#C2F536", "#AD268A"};

std::vector<std::string> WithLast(const std::string& colour) {
    std::vector<std::string> colours = kApart;
    // Replaces entry 9, so a refusal names Teams[9] together with the earlier team that the new
    // colour comes too close to.
    colours.back() = colour;
    return colours;
}

// Builds a whole palette file around the colours, so that the checks run as they do on shipped
// content. Each team gets a different mark and a black shadow, which leaves the colours as the
// only thing that varies.
ColourVisionPalette Read(const std::vector<std::string>& colours) {
    const std::vector<std::string> marks = UiSprites::MarkShapes();
    nlohmann::json teams = nlohmann::json::array();
    // Colours and marks are paired by index. The call to at throws if there are more colours than
    // marks; both lists have ten here.
    for (size_t i = 0; i < colours.size(); ++i)
        teams.push_back({{"Colour", colours[i]}, {"Shadow", "#000000"}, {"Mark", marks.at(i)}});
    const nlohmann::json root{{"MinimumDifference", 12}, {"Teams", teams}};
    // The name given here is what the error lines start with.
    const ContentFile file = ContentFile::Parse(root.dump(), "colourvision.json");
    return ReadColourVisionPalette(file.Root());
}

struct PaletteCase {
    const char* name;
    std::vector<std::string> colours;
    // The whole text is compared, not just its start, so the rounding to one decimal counts too:
    // the 8.07 between the skins' red and green reads as 8.1.
    std::string problem; // how the line goes on after the file's name; empty when it passes
};

class PaletteCheck : public testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteCheck, NamesTheTwoTeamsAndTheVisionOfTheFirstPairTooClose) {
    const PaletteCase& c = GetParam();
    if (c.problem.empty()) {
        const ColourVisionPalette palette = Read(c.colours);
        ASSERT_EQ(palette.Teams.size(), c.colours.size());
        // One team from the middle of the list shows that colour and mark reach the palette in
        // file order.
        EXPECT_EQ(palette.Teams[3].Mesh, Hex(c.colours[3]));
        EXPECT_EQ(palette.Teams[3].Mark, UiSprites::MarkName(UiSprites::MarkShapes()[3]));
        return;
    }
    try {
        Read(c.colours);
        // Reached only if Read did not throw. It records a failure without throwing, so the
        // handler below is not entered.
        ADD_FAILURE() << "the palette passed";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), "colourvision.json: " + c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, PaletteCheck,
    testing::Values(
        PaletteCase{"ColourSafe", kApart, ""},
        // The skins' own colours are the standard choice, which makes no such promise.
        PaletteCase{
            "StandardSkins",
            {"#2F86F2", "#F23030", "#3CC43C", "#F2DF30", "#F28C1E", "#B44CF0", "#F2309E", "#30D5F2",
             "#B2F230", "#1FB89A"},
            "Teams[2].Colour: too close to Teams[1]'s under deuteranopia: 8.1 apart, MinimumDifference 12.0"},
        PaletteCase{"OneColourTwice", WithLast("#6F85FF"),
                    "Teams[9].Colour: too close to Teams[0]'s under normal vision: 0.0 apart, "
                    "MinimumDifference 12.0"},
        PaletteCase{
            "ApartButForDeuteranopes", WithLast("#8E9DA3"),
            "Teams[9].Colour: too close to Teams[6]'s under deuteranopia: 3.5 apart, MinimumDifference 12.0"},
        PaletteCase{
            "ApartButForProtanopes", WithLast("#336360"),
            "Teams[9].Colour: too close to Teams[1]'s under protanopia: 3.8 apart, MinimumDifference 12.0"},
        PaletteCase{
            "ApartButForTritanopes", WithLast("#71D9D3"),
            "Teams[9].Colour: too close to Teams[4]'s under tritanopia: 3.3 apart, MinimumDifference 12.0"}),
    [](const testing::TestParamInfo<PaletteCase>& info) { return std::string(info.param.name); });

// Each mark is told from every other by its outline: any two differ in a good share of
// their pixels (the circle and the square, closest, in about a twelfth), and none is cut off
// by its picture's edge.
TEST(TeamMarksTest, EveryTwoMarksDifferInShapeAndEachFitsItsPicture) {
    // The order of the shapes is the order of alphas below, so an index names the same mark in
    // both.
    const std::vector<std::string> shapes = UiSprites::MarkShapes();
    ASSERT_EQ(shapes.size(), 10u) << "a mark for each team of a match";
    std::vector<std::vector<std::uint8_t>> alphas;
    for (const std::string& shape : shapes) {
        const auto sprite = UiSprites::Get(UiSprites::MarkName(shape));
        ASSERT_TRUE(sprite) << shape;
        const int w = sprite->width(), h = sprite->height();
        std::vector<std::uint8_t> alpha;
        int covered = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Four bytes a pixel, row by row, with alpha last. In a picture 64 wide, the pixel
                // at x 3, y 2 has its alpha at (2 * 64 + 3) * 4 + 3 = 527.
                const std::uint8_t a = sprite->pixels()[static_cast<size_t>(y * w + x) * 4 + 3];
                alpha.push_back(a);
                // Adds 1 for each pixel that is more than half opaque, so the soft edge of a shape
                // counts on one side or the other.
                covered += a > 127;
                // The outermost ring of pixels must be fully transparent, which proves that the
                // shape ends inside the picture.
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    EXPECT_EQ(a, 0) << shape << " touches its edge at " << x << ", " << y;
                }
            }
        // In a 64 by 64 picture, more than 512 of the 4096 pixels must be covered.
        EXPECT_GT(covered, w * h / 8) << shape << " is too thin to read";
        alphas.push_back(std::move(alpha));
    }
    // Starting j after i takes each pair once: 45 pairs for ten marks.
    for (size_t i = 0; i < alphas.size(); ++i)
        for (size_t j = i + 1; j < alphas.size(); ++j) {
            size_t differing = 0;
            // Index p stands for the same place in both pictures, which relies on the marks
            // sharing one size.
            for (size_t p = 0; p < alphas[i].size(); ++p)
                differing += (alphas[i][p] > 127) != (alphas[j][p] > 127);
            // The bound is a sixteenth, 256 pixels of 4096, and so leaves the closest pair some
            // room.
            EXPECT_GT(differing, alphas[i].size() / 16) << shapes[i] << " and " << shapes[j] << " look alike";
        }
}
} // namespace
