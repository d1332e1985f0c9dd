/*
 * Keeps the runs in step with the text: a changed text or any call to set the rich text switch
 * parses again at once, so readers of the runs never trigger work. Sizes are measured anew at each
 * call, from the text without markup.
 */
#include "platform/ui/Text.h"

#include <utility>

#include "platform/ui/RichText.h"
#include "platform/ui/TextMeasurer.h"

void Text::SetText(std::string value) {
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

void Text::Parse() {
    // Without rich text the markup stays visible as ordinary characters, and an empty text gives
    // no run at all rather than one empty run.
    if (_supportRichText)
        _runs = RichText::Parse(_text);
    else if (_text.empty())
        _runs.clear();
    else
        _runs = {TextRun{_text, std::nullopt}};
}
