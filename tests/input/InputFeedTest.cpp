#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/ui/UiFixture.h"

namespace {

class InputFeedTest : public UiFixture {
protected:
    InputFeedTest() {
        InputFeed::SetListener([this](const InputEvent& event) { heard.push_back(event); });
        RectTransform* rect = MakeRect(*MakeCanvas(), {0, 0}, {200, 100}, "button");
        rect->gameObject().AddComponent<Image>();
        button = rect->gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    ~InputFeedTest() override {
        InputFeed::SetListener(nullptr);
        InputFeed::SetTestersMenuOpener(nullptr);
    }

    std::vector<InputEvent> heard;
    Button* button = nullptr;
    int clicks = 0;
};

// The interface sees a press first: one it takes is over the interface (the joystick leaves
// it be), and a release on the same button clicks it.
TEST_F(InputFeedTest, APointerPressReachesTheInterfaceBeforeTheJoystick) {
    const std::vector<InputEvent> events{InputEvent::Pointer(Pixel(0, 0), true),
                                         InputEvent::Pointer(Pixel(10, 0), true),
                                         InputEvent::Pointer(Pixel(10, 0), false)};
    InputFeed::Apply(events[0]);
    EXPECT_TRUE(Input::pointerOverInterface());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    InputFeed::Apply(events[1]);
    InputFeed::Apply(events[2]);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(heard, events);

    InputFeed::Apply(InputEvent::NewFrame());
    InputFeed::Apply(InputEvent::Pointer(Pixel(0, 500), true));
    EXPECT_FALSE(Input::pointerOverInterface()) << "a press beside the button is the joystick's";
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "the new frame forgot the release";
}

// A press while an advert shows closes it and goes no further: neither the interface nor
// the joystick sees it.
TEST_F(InputFeedTest, APressOnAnAdvertOnlyClosesIt) {
    bool closed = false;
    PublisherSdk::ShowInterstitial([&closed] { closed = true; });
    InputFeed::Apply(InputEvent::Pointer(Pixel(0, 0), true));
    InputFeed::Apply(InputEvent::Pointer(Pixel(0, 0), false));
    EXPECT_TRUE(closed);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

// The autopilot's finger presses the interface without moving the pointer; its stick sets
// the on-screen axes. What changes nothing is neither applied nor heard.
TEST_F(InputFeedTest, DirectPressesAndTheStickLeaveThePointerBe) {
    InputFeed::Apply(InputEvent::InterfacePress(Pixel(0, 0)));
    InputFeed::Apply(InputEvent::InterfaceRelease(Pixel(0, 0)));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    InputFeed::Apply(InputEvent::Stick({0.6f, -0.8f}));
    InputFeed::Apply(InputEvent::Stick({0.6f, -0.8f}));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -0.8f);
    InputFeed::Apply(InputEvent::ScreenSize(1242, 2208));
    InputFeed::Apply(InputEvent::ScreenSize(540, 960));
    EXPECT_EQ(Screen::width, 540);
    EXPECT_EQ(heard.size(), 4u) << "the repeated stick and the unchanged size are dropped";
}

// An event applied in the course of another (the testers' menu, opened as a press ends the
// name field's edit) is heard after it, in the order a replay must apply them; a key the
// window typed into a field and releases was never held, and its release is dropped.
TEST_F(InputFeedTest, AnEventAppliedInsideAnotherIsHeardAfterItAndAReleaseOfNoHeldKeyIsDropped) {
    int opened = 0;
    InputFeed::SetTestersMenuOpener([&opened] { ++opened; });
    button->onClick.AddListener([] { InputFeed::Apply(InputEvent::TestersMenu()); });
    const InputEvent press = InputEvent::Pointer(Pixel(0, 0), true);
    const InputEvent release = InputEvent::Pointer(Pixel(0, 0), false);
    InputFeed::Apply(press);
    InputFeed::Apply(release);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(heard, (std::vector<InputEvent>{press, release, InputEvent::TestersMenu()}));

    heard.clear();
    const int k = static_cast<int>(KeyCode::K);
    InputFeed::Apply(InputEvent::Key(k, false));
    InputFeed::Apply(InputEvent::Key(k, true));
    InputFeed::Apply(InputEvent::Key(k, false));
    EXPECT_EQ(heard, (std::vector<InputEvent>{InputEvent::Key(k, true), InputEvent::Key(k, false)}));
}
} // namespace
