/*
 * Breaks coloured runs into lines in a single pass, carrying the open line and its advance from
 * one run to the next. Each step takes a word together with the spaces after it as one piece, and
 * only the word's visible part decides whether a new line starts.
 */
#include "platform/ui/TextWrap.h"

#include <algorithm>

namespace TextWrap {
std::vector<Line> Lines(const std::vector<TextRun>& runs, float wrapWidth, const Measure& measure) {
    // Starting with one line keeps lines.back() valid and gives an empty input one empty line.
    std::vector<Line> lines(1);
    float advance = 0; // of the last line, its trailing spaces included
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        size_t start = 0;
        while (start < text.size()) {
            if (text[start] == '\n') {
                lines.emplace_back();
                advance = 0;
                ++start;
                continue;
            }
            const size_t inkEnd = std::min(text.find_first_of(" \n", start), text.size());
            const size_t end = std::min(text.find_first_not_of(' ', inkEnd), text.size());
            const std::string_view ink(text.data() + start, inkEnd - start);
            const float inkWidth = ink.empty() ? 0 : measure(ink);
            // A word too wide for any line stays on an empty one, since breaking would gain
            // nothing. The half unit absorbs rounding: at a wrap width of 100, an advance of 60
            // and a word of 40.4 still fit.
            if (!ink.empty() && !lines.back().pieces.empty() && advance + inkWidth > wrapWidth + 0.5f) {
                lines.emplace_back();
                advance = 0;
            }
            Line& line = lines.back();
            std::string word = text.substr(start, end - start);
            const float width = end == inkEnd ? inkWidth : measure(word);
            if (!ink.empty())
                line.width = advance + inkWidth;
            advance += width;
            line.pieces.push_back({std::move(word), r, width});
            // Anything but a newline puts `end` past `start`, so the loop always moves on.
            start = end;
        }
    }
    return lines;
}
} // namespace TextWrap
