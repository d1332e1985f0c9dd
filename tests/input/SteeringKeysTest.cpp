/*
 * Drives the steering bindings through Set, Load and Get, and reads the outcome from the Input
 * axes and the stored preferences. Bindings and held keys are static state, so each test starts
 * and ends with wiped preferences, a fresh Load and a reset Input.
 */
#include "platform/input/SteeringKeys.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"

namespace {
using Direction = SteeringKeys::Direction;

class SteeringKeysTest : public testing::Test {
protected:
    void SetUp() override {
        Prefs::DeleteAll();
        SteeringKeys::Load();
        Input::Reset();
    }
    // The bindings outlive the fixture, so the defaults go back for whatever test runs next.
    void TearDown() override { SetUp(); }
};

TEST_F(SteeringKeysTest, ABoundLetterSteersTheArrowsStillDoAndTheBindingIsStored) {
    SteeringKeys::Set(Direction::Up, KeyCode::I);
    Input::SetKey(KeyCode::I, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    Input::SetKey(KeyCode::I, false);
    Input::SetKey(KeyCode::W, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "W no longer steers";
    Input::SetKey(KeyCode::W, false);
    Input::SetKey(KeyCode::UpArrow, true);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_EQ(Prefs::GetString("CONTROLS_UP"), "I");
    SteeringKeys::Load();
    EXPECT_EQ(SteeringKeys::Get(Direction::Up), KeyCode::I);
}

TEST_F(SteeringKeysTest, AKeyOfAnotherDirectionTradesPlacesAndKeysThatCannotSteerAreRefused) {
    SteeringKeys::Set(Direction::Up, KeyCode::A);
    EXPECT_EQ(SteeringKeys::Get(Direction::Up), KeyCode::A);
    // Up held W until it took A, so left receives W and neither direction loses its key.
    EXPECT_EQ(SteeringKeys::Get(Direction::Left), KeyCode::W);
    for (KeyCode refused : {KeyCode::M, KeyCode::N, KeyCode::Escape, KeyCode::UpArrow, KeyCode::F3}) {
        SteeringKeys::Set(Direction::Down, refused);
        EXPECT_EQ(SteeringKeys::Get(Direction::Down), KeyCode::S);
    }
}

TEST_F(SteeringKeysTest, StoredBindingsThatCannotWorkGiveTheDefaults) {
    for (const char* stored : {"", "w", "M", "F3", "A"}) { // "A" is left's already
        SCOPED_TRACE(stored);
        Prefs::SetString("CONTROLS_UP", stored);
        SteeringKeys::Load();
        EXPECT_EQ(SteeringKeys::Get(Direction::Up), KeyCode::W);
        EXPECT_EQ(SteeringKeys::Get(Direction::Left), KeyCode::A);
    }
}
} // namespace
