/*
 * Checks how runs of text are broken into lines. A table of runs and line widths goes through
 * TextWrap::Lines with a measure of one unit per byte, so the expected widths can be counted by
 * hand. A second test sends parsed colour markup through the same call and checks which run each
 * piece came from.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/TextWrap.h"

namespace {
// Every byte one unit wide.
float Bytes(std::string_view text) {
    return static_cast<float>(text.size());
}

// A line can hold several pieces, from one run or from many, so they are joined before being
// compared as text.
std::vector<std::string> Shown(const std::vector<TextWrap::Line>& lines) {
    std::vector<std::string> shown;
    for (const TextWrap::Line& line : lines) {
        std::string text;
        for (const TextWrap::Piece& piece : line.pieces)
            text += piece.text;
        shown.push_back(text);
    }
    return shown;
}

TextRun Plain(const char* text) {
    return {text, std::nullopt};
}

struct WrapCase {
    const char* name;
    std::vector<TextRun> runs;
    float width;
    std::vector<std::string> lines;
    // Spaces hanging at a line's end are not measured: "Play three " has 11 bytes but a width of
    // 10, and "a   " has a width of 1.
    std::vector<float> widths;
};

// "Reach Bronze 3" fills 14 units: the space the next run starts with stays on that line.
const WrapCase kCases[] = {
    {"a break at the space a run starts with",
     {Plain("Reach "), {"Bronze 3", Color{1, 0, 0, 1}}, Plain(" to unlock")},
     14,
     {"Reach Bronze 3 ", "to unlock"},
     {14, 9}},
    {"a break between words of one run",
     {Plain("Play three matches")},
     12,
     {"Play three ", "matches"},
     {10, 7}},
    {"a word longer than the line stands alone", {Plain("Go Frostgate")}, 5, {"Go ", "Frostgate"}, {2, 9}},
    {"a new line kept", {Plain("one\ntwo")}, 40, {"one", "two"}, {3, 3}},
    {"spaces in a row hang together", {Plain("a   b")}, 2, {"a   ", "b"}, {1, 1}},
    {"all on one line", {Plain("+3 followers")}, 40, {"+3 followers"}, {12}},
};

TEST(TextWrapTest, WordsWrapWithTheirSpacesHangingAtTheLineEnd) {
    for (const WrapCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<TextWrap::Line> lines = TextWrap::Lines(c.runs, c.width, Bytes);
        EXPECT_EQ(Shown(lines), c.lines);
        std::vector<float> widths;
        for (const TextWrap::Line& line : lines)
            widths.push_back(line.width);
        EXPECT_EQ(widths, c.widths);
    }
}

TEST(TextWrapTest, PiecesKeepTheirRunForItsColour) {
    const std::vector<TextRun> runs = RichText::Parse("Reach <color=#FF0000>Bronze 3</color> to unlock");
    const std::vector<TextWrap::Line> lines = TextWrap::Lines(runs, 14, Bytes);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<size_t> first;
    for (const TextWrap::Piece& piece : lines[0].pieces)
        first.push_back(piece.run);
    // Runs are split at words too: run 1 gives two pieces, and the last piece is the space that
    // opens run 2.
    EXPECT_EQ(first, (std::vector<size_t>{0, 1, 1, 2}));
    EXPECT_EQ(lines[1].pieces.front().text, "to ");
}
} // namespace
