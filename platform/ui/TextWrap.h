#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

// Greedy word wrap over coloured runs: words stay whole, '\n' always breaks, and the spaces
// after a word hang at the end of its line, so that no line starts with a space the break
// left there and a line is placed by its visible width.
namespace TextWrap {
struct Piece {
    std::string text;
    size_t run; // index into the runs wrapped
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0; // of what shows, trailing spaces left out
};

// Width of plain UTF-8 text in the caller's units.
using Measure = std::function<float(std::string_view)>;

std::vector<Line> Lines(const std::vector<TextRun>& runs, float wrapWidth, const Measure& measure);
} // namespace TextWrap
