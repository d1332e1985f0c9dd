#include <gtest/gtest.h>

#include <string_view>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EstimatedTextMeasurer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace {

struct MeasureCase {
    const char* text;
    float width, height; // at font size 20
};

TEST(TextMeasureTest, EstimateCountsCharactersNotBytes) {
    const MeasureCase cases[] = {
        {"", 0, 24},          {"Kills", 50, 24}, {"玩家", 40, 24}, // two wide characters, six bytes
        {"ab\nabcd", 40, 48},                                      // the widest line, two lines
        {"\xff", 10, 24},                                          // a stray byte is one narrow replacement
    };
    const EstimatedTextMeasurer estimate;
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.text);
        const Vector2 size = estimate.Measure(c.text, 20);
        EXPECT_FLOAT_EQ(size.x, c.width);
        EXPECT_FLOAT_EQ(size.y, c.height);
    }
}

// Stands in for the renderer's font: every character 7 units wide, lines 9 high.
class FixedMeasurer final : public TextMeasurer {
public:
    Vector2 Measure(std::string_view text, float) const override {
        return {static_cast<float>(text.size()) * 7, 9};
    }
};

TEST(TextMeasureTest, TextsMeasureTheirPlainTextWithTheInstalledMeasurer) {
    Engine engine;
    Text* text = GameObject::Create("label")->AddComponent<Text>();
    text->SetFontSize(10);
    text->SetText("<color=#ff0000>abc</color>");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 15); // the estimate: three narrow characters

    const FixedMeasurer fixed;
    TextMeasurer::Set(&fixed);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 21);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 9);
    TextMeasurer::Set(nullptr);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 15);
}

struct FitCase {
    const char* what;
    const char* text;
    float width; // canvas units; at font size 20 the estimate takes 10 for a narrow character, 20 for a
                 // wide one or the ellipsis
    bool caret;
    const char* shown;
    float fontSize;
};

// A label fitted on one line keeps its text while it can, shrinks down to FitShrink and is
// then cut with an ellipsis: at the end, or at the start while the caret shows.
TEST(TextMeasureTest, AFittedLineShrinksThenCutsWithAnEllipsis) {
    const FitCase cases[] = {
        {"fits", "Maximilian", 100, false, "Maximilian", 20},
        {"shrinks", "Maximilian", 80, false, "Maximilian", 16},
        {"cut at the end", "MaximilianSmith", 70, false, "Maximili\u2026", 14},
        {"cut at the start for the caret", "MaximilianSmith", 70, true, "\u2026anSmith", 14},
        {"wide characters", "玩家玩家玩家", 60, false, "玩家玩\u2026", 14},
        {"no room at all", "Max", 1, false, "\u2026", 14},
    };
    Engine engine;
    Text* text = GameObject::Create("label")->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetOverflow(Text::Overflow::Fit);
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        text->SetText(c.text);
        text->SetCaret(c.caret);
        const Text::Line line = text->FitLine(c.width);
        EXPECT_EQ(line.text, c.shown);
        EXPECT_FLOAT_EQ(line.fontSize, c.fontSize);
        if (line.text != Text::Ellipsis) {
            EXPECT_LE(TextMeasurer::Current().Measure(line.text, line.fontSize).x, c.width);
        }
    }
}

} // namespace
