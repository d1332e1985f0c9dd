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

} // namespace
