/*
 * Splits marked-up text into coloured runs in three passes. The first finds well-formed tags, the
 * second pairs opening with closing ones, and the last copies the text between paired tags under
 * the innermost open colour. Tags left without a partner stay in the text as ordinary characters.
 */
#include "platform/ui/RichText.h"

#include <cstddef>
#include <optional>
#include <string>

namespace {
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// A tag's byte range in the text, with `end` one past its '>'.
struct Token {
    size_t begin;
    size_t end;
    std::optional<Color> open; // an opening tag's colour
    bool close = false;
    bool matched = false;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "80" is 8 * 16 + 0 = 128, or about 0.5.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The tag starting at `at`, if one is written there.
std::optional<Token> TagAt(std::string_view text, size_t at) {
    if (text.substr(at, kClose.size()) == kClose)
        return Token{at, at + kClose.size(), std::nullopt, true};
    if (text.substr(at, kOpen.size()) != kOpen)
        return std::nullopt;
    const size_t hexBegin = at + kOpen.size();
    const size_t end = text.find('>', hexBegin);
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto colour = ParseHex(text.substr(hexBegin, end - hexBegin));
    if (!colour)
        return std::nullopt;
    return Token{at, end + 1, colour};
}

std::vector<Token> FindTags(std::string_view text) {
    std::vector<Token> tags;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1))
        if (const auto tag = TagAt(text, at)) {
            tags.push_back(*tag);
            // Leaves `at` on the tag's '>', so the search resumes right after it. After a rejected
            // '<' it resumes at the next character instead.
            at = tag->end - 1;
        }
    return tags;
}

void MatchPairs(std::vector<Token>& tags) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tags.size(); ++i) {
        if (!tags[i].close) {
            open.push_back(i);
        } else if (!open.empty()) {
            // A closing tag takes the nearest opening one still free. With two opening tags and
            // one closing, the second is paired and the first is shown as text.
            tags[open.back()].matched = true;
            tags[i].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& colour) {
    if (text.empty())
        return;
    // An empty pair, as between "a" and "b", adds no run, so both letters end up in one.
    if (!runs.empty() && runs.back().color == colour)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), colour});
}
} // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    std::vector<Token> tags = FindTags(text);
    MatchPairs(tags);
    std::vector<TextRun> runs;
    std::vector<Color> colours;
    size_t written = 0;
    const auto current = [&]() { return colours.empty() ? std::optional<Color>() : colours.back(); };
    for (const Token& tag : tags) {
        // `written` stays put, so the tag's characters go out with the next piece.
        if (!tag.matched)
            continue;
        Append(runs, text.substr(written, tag.begin - written), current());
        // The stack can't be empty here: each matched closing tag follows its own matched opening
        // one.
        if (tag.close)
            colours.pop_back();
        else
            colours.push_back(*tag.open);
        written = tag.end;
    }
    Append(runs, text.substr(written), current());
    return runs;
}
