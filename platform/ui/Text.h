#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextRun.h"

// A label: UTF-8 text drawn in the object's rectangle at a font size in canvas units,
// wrapped at the rectangle's width and placed by its alignment. With rich text on, the
// colour markup of RichText is parsed into runs once per change of text.
class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Text() : Graphic(false) {}

    const std::string& text() const { return _text; }
    void SetText(std::string value);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { _fontSize = value; }
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment value) { _alignment = value; }
    bool supportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool value);

    // What to draw, in order; plain text is a single run without a colour of its own.
    const std::vector<TextRun>& runs() const { return _runs; }
    // The text without its markup.
    std::string plainText() const;
    // Unwrapped size of the plain text at the font size, by the current measurer.
    float preferredWidth() const;
    float preferredHeight() const;

private:
    void Parse();

    std::string _text;
    int _fontSize = 14;
    Alignment _alignment = Alignment::UpperLeft;
    bool _supportRichText = true;
    std::vector<TextRun> _runs;
};
