#pragma once

// A scene that exercises the renderer until the game's own scene exists: ground, a grid of
// buildings (one see-through), 1 500 tinted bodies walking in circles, a crowned leader
// the joystick moves, a burst with a floating "+1", and a canvas with texts and images.
class DemoScene {
public:
    static constexpr int kUnits = 1500;
    static constexpr int kBuildings = 200;

    static void Build();
};
