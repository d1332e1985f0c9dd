/*
 * Checks how colour markup becomes a list of text runs, first by handing a table of inputs to the
 * parser and then through a Text component. Each table row pairs a markup string with the exact
 * runs expected, where a run without a colour is text that no valid span covers. The second test
 * switches rich text off on a live label and expects its plain text and its runs to change
 * together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// The eight-digit form carries alpha in its last two digits: hex 80 is 128, so the alpha expected
// is 128/255, a little above one half.
const Color kHalfBlue{0, 0, 1, 128.0f / 255};

struct Run {
    std::string text;
    std::optional<Color> color;
};

struct ParseCase {
    const char* name;
    const char* markup;
    std::vector<Run> runs;
};

// A closing tag pairs with the nearest opening before it. In the row with two openings and one
// closing, the second opening takes the closing tag, so the first stays literal and forms one
// uncoloured run with the "a" after it.
const ParseCase kCases[] = {
    {"plain", "x12  Marine", {{"x12  Marine", std::nullopt}}},
    {"empty", "", {}},
    {"six digits",
     "Reach <color=#FF0000>Gold 2</color> to unlock",
     {{"Reach ", std::nullopt}, {"Gold 2", kRed}, {" to unlock", std::nullopt}}},
    {"eight digits, lower case",
     "<color=#0000ff80>3</color> / 10",
     {{"3", kHalfBlue}, {" / 10", std::nullopt}}},
    {"nested",
     "<color=#ff0000>a<color=#00FF00>b</color>c</color>",
     {{"a", kRed}, {"b", kGreen}, {"c", kRed}}},
    {"neighbours of one colour merge", "<color=#ff0000>a</color><color=#ff0000>b</color>", {{"ab", kRed}}},
    {"empty span", "<color=#ff0000></color>", {}},
    // Malformed markup stays as written.
    {"five digits", "<color=#12345>x</color>", {{"<color=#12345>x</color>", std::nullopt}}},
    {"seven digits", "<color=#1234567>x</color>", {{"<color=#1234567>x</color>", std::nullopt}}},
    {"not hex", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
    {"a colour name", "<color=red>x</color>", {{"<color=red>x</color>", std::nullopt}}},
    {"never closed", "<color=#ff0000>abc", {{"<color=#ff0000>abc", std::nullopt}}},
    {"closed without opening", "abc</color>def", {{"abc</color>def", std::nullopt}}},
    {"no closing bracket", "<color=#ff0000 abc", {{"<color=#ff0000 abc", std::nullopt}}},
    {"other tags", "<b>bold</b> <size=40>big</size>", {{"<b>bold</b> <size=40>big</size>", std::nullopt}}},
    {"stray bracket before a tag",
     "<<color=#00ff00>x</color>>",
     {{"<", std::nullopt}, {"x", kGreen}, {">", std::nullopt}}},
    {"one of two openings closed",
     "<color=#ff0000>a<color=#00ff00>b</color>",
     {{"<color=#ff0000>a", std::nullopt}, {"b", kGreen}}},
    {"extra closing", "<color=#ff0000>a</color></color>", {{"a", kRed}, {"</color>", std::nullopt}}},
    {"non-ASCII text", "<color=#00ff00>玩家</color>", {{"玩家", kGreen}}},
};

TEST(RichTextTest, ParsesColourSpansAndLeavesEverythingElseAsWritten) {
    for (const ParseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextRun> runs = RichText::Parse(c.markup);
        // The sizes must agree before both lists are indexed below. A failed assertion leaves the
        // whole test, so later rows are not reached.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            // Both sides must agree on having a colour before either is dereferenced.
            ASSERT_EQ(runs[i].color.has_value(), c.runs[i].color.has_value());
            if (runs[i].color) {
                EXPECT_FLOAT_EQ(runs[i].color->r, c.runs[i].color->r);
                EXPECT_FLOAT_EQ(runs[i].color->g, c.runs[i].color->g);
                EXPECT_FLOAT_EQ(runs[i].color->b, c.runs[i].color->b);
                EXPECT_FLOAT_EQ(runs[i].color->a, c.runs[i].color->a);
            }
        }
    }
}

TEST(RichTextTest, TextKeepsItsRunsAndPlainTextInStep) {
    Engine engine;
    Text* text = GameObject::Create("label")->AddComponent<Text>();
    text->SetText("<color=#ff0000>7</color> / 10");
    EXPECT_EQ(text->text(), "<color=#ff0000>7</color> / 10");
    EXPECT_EQ(text->plainText(), "7 / 10");
    ASSERT_EQ(text->runs().size(), 2u);

    // No SetText call follows: the switch alone has to rebuild the runs from the markup kept in
    // text(), so the tags turn into literal characters in a single uncoloured run.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->plainText(), "<color=#ff0000>7</color> / 10");
    ASSERT_EQ(text->runs().size(), 1u);
    EXPECT_FALSE(text->runs()[0].color);
}

} // namespace
