#pragma once
#include <string>

#include "platform/input/KeyCode.h"

// The letter keys that steer beside the arrow keys: W, A, S and D until the player binds
// others on the settings panel; kept in the profile.
class SteeringKeys {
public:
    enum class Direction { Up, Left, Down, Right };
    static constexpr int DirectionCount = 4;

    static KeyCode Get(Direction direction);
    // Binds and stores the key; one bound to another direction trades places with it. A key
    // that cannot steer (not a letter, or N and M, which switch the sound) changes nothing.
    static void Set(Direction direction, KeyCode key);
    static bool Bindable(KeyCode key);
    // Reads the bindings from the profile; a stored one that cannot steer, or two directions
    // on one key, gives the defaults.
    static void Load();
    // "W" for KeyCode::W; empty for a key that is no letter.
    static std::string Name(KeyCode key);
};
