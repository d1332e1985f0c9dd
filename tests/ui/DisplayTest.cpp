/*
 * Checks how display settings travel between Prefs and the state that Display holds for the whole
 * program. Tests either write the stored keys and call Load, or pass a settings struct to Set and
 * read back the current values, the revision and the keys. The last test follows a changed scale
 * through to a canvas.
 */
#include "platform/ui/Display.h"

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/ui/Screen.h"
#include "tests/ui/UiFixture.h"

namespace {

class DisplayTest : public UiFixture {
protected:
    // Emptying Prefs alone would leave the previously loaded values in Display, so Load follows to
    // bring back the defaults.
    void SetUp() override {
        Prefs::DeleteAll();
        Display::Load();
    }
    void TearDown() override {
        Prefs::DeleteAll();
        Display::Load();
    }
};

TEST_F(DisplayTest, StoredValuesLoadAndOnesOutOfRangeFallBack) {
    struct Case {
        const char* name;
        int fullscreen, shadows, scale;
        Display::Settings expected;
    };
    // The first and fourth expected flags follow the stored fullscreen and shadows. A stored scale
    // of 151 falls back to 100, not to the nearest limit.
    const Case cases[] = {
        {"as stored", 1, 0, 120, {true, true, true, false, 120}},
        {"the ends of the scale", 0, 1, 150, {false, true, true, true, 150}},
        {"a switch neither on nor off", 7, -1, 90, {false, true, true, true, 90}},
        {"a scale below the range", 1, 1, 89, {true, true, true, true, 100}},
        {"a scale above the range", 1, 1, 151, {true, true, true, true, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetInt("DISPLAY_FULLSCREEN", c.fullscreen);
        Prefs::SetInt("DISPLAY_SHADOWS", c.shadows);
        Prefs::SetInt("DISPLAY_INTERFACE_SCALE", c.scale);
        Display::Load();
        EXPECT_EQ(Display::Current(), c.expected);
    }
}

TEST_F(DisplayTest, AChangeIsStoredClampedAndCountedOnce) {
    const int before = Display::revision();
    Display::Settings settings = Display::Current();
    settings.vsync = false;
    // Unlike Load, Set clamps: 400 becomes 150, both in Current and in Prefs.
    settings.interfaceScale = 400;
    Display::Set(settings);
    EXPECT_EQ(Display::revision(), before + 1);
    EXPECT_EQ(Display::Current().interfaceScale, Display::MaxInterfaceScale);
    EXPECT_EQ(Prefs::GetInt("DISPLAY_VSYNC", 1), 0);
    EXPECT_EQ(Prefs::GetInt("DISPLAY_INTERFACE_SCALE"), 150);
    Display::Set(Display::Current()); // the same again changes nothing
    EXPECT_EQ(Display::revision(), before + 1);
}

TEST_F(DisplayTest, TheInterfaceScaleScalesEveryCanvas) {
    Canvas* canvas = MakeCanvas();
    Screen::SetResolution(1242, 2208);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
    Display::Settings settings = Display::Current();
    settings.interfaceScale = 125;
    Display::Set(settings);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.25f);
}

} // namespace
