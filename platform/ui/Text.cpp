/*
 * Holds a label's text as coloured runs and works out how it fits on one line. SetText and
 * SetSupportRichText both go through Parse, so the runs stay in step with the stored string. The
 * measuring methods join the runs into plain text and ask the current TextMeasurer.
 */
#include "platform/ui/Text.h"

#include <utility>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Utf8.h"

namespace {
// The text without its first character.
std::string_view DropFirst(std::string_view text) {
    size_t at = 0;
    Utf8::Next(text, at);
    return text.substr(at);
}
} // namespace

void Text::SetText(std::string value) {
    // Setting the same text again costs one comparison and no parse.
    if (value == _text)
        return;
    _text = std::move(value);
    Parse();
}

void Text::SetSupportRichText(bool value) {
    _supportRichText = value;
    Parse();
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextRun& run : _runs)
        plain += run.text;
    return plain;
}

float Text::preferredWidth() const {
    return TextMeasurer::Current().Measure(plainText(), static_cast<float>(_fontSize)).x;
}

float Text::preferredHeight() const {
    return TextMeasurer::Current().Measure(plainText(), static_cast<float>(_fontSize)).y;
}

Text::Line Text::FitLine(float width) const {
    const TextMeasurer& measurer = TextMeasurer::Current();
    const auto widthAt = [&](std::string_view line, float size) {
        return measurer.Measure(line, size).x + (_caret ? CaretEms * size : 0);
    };
    const float size = static_cast<float>(_fontSize);
    std::string line = plainText();
    const float full = widthAt(line, size);
    if (full <= width)
        return {line, size};
    // Takes the width to grow in proportion to the font size: at size 20, a full width of 100 in a
    // space of 80 passes since 70 <= 80, and the font becomes 20 * 80 / 100 = 16.
    if (full * FitShrink <= width)
        return {line, size * width / full};
    const float small = size * FitShrink;
    std::string_view kept = line;
    // Each pass drops one whole character and measures again with the ellipsis. `kept` only views
    // `line`, which must therefore stay unchanged.
    while (!kept.empty()) {
        if (_caret)
            kept = DropFirst(kept);
        else
            kept = Utf8::Prefix(kept, Utf8::CodePointCount(kept) - 1);
        const std::string cut = _caret ? Ellipsis + std::string(kept) : std::string(kept) + Ellipsis;
        if (widthAt(cut, small) <= width)
            return {cut, small};
    }
    // Reached when even the bare ellipsis is too wide, or when there was no character to drop; it
    // is returned regardless of the width.
    return {Ellipsis, small};
}

void Text::Parse() {
    if (_supportRichText)
        _runs = RichText::Parse(_text);
    else if (_text.empty())
        _runs.clear();
    else
        _runs = {TextRun{_text, std::nullopt}};
}
