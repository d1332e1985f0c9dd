#pragma once
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextRun.h"

// A label: UTF-8 text drawn in the object's rectangle at a font size in canvas units,
// wrapped at the rectangle's width (or fitted on one line) and placed by its alignment. With rich text on,
// the colour markup of RichText is parsed into runs once per change of text.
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

    enum class Overflow {
        Wrap, // onto more lines at the rectangle's width
        Fit,  // one line: the font shrinks, down to FitShrink of its size, then the text is cut
    };
    static constexpr float FitShrink = 0.7f;
    static constexpr const char* Ellipsis = "\u2026";
    // The caret's share of a line, in ems: its bar and the gap before it.
    static constexpr float CaretEms = 0.15f;

    // What a fitted label shows: its one line and the font size it is drawn at.
    struct Line {
        std::string text;
        float fontSize = 0;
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
    Overflow overflow() const { return _overflow; }
    void SetOverflow(Overflow value) { _overflow = value; }
    // A text cursor after the last character (a field being typed in); a cut text then
    // loses its start rather than its end, so that what is typed stays in sight.
    bool caret() const { return _caret; }
    void SetCaret(bool value) { _caret = value; }

    // The plain text on one line within `width` canvas units, by the current measurer: as
    // it is, else at a smaller font, else at FitShrink cut with an ellipsis (room kept for
    // the caret when it shows).
    Line FitLine(float width) const;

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
    Overflow _overflow = Overflow::Wrap;
    bool _caret = false;
    std::vector<TextRun> _runs;
};
