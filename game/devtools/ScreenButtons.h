#pragma once
#include <vector>

#include "platform/core/Vector2.h"

class Button;

// The buttons a player can press on the screen as it is drawn now: interactable, and the
// topmost thing under some point of their rectangle, as the event system hit-tests it.
class ScreenButtons {
public:
    struct Target {
        Button* button = nullptr;
        Vector2 point;  // screen pixels where a press reaches it
        float area = 0; // of its rectangle, in square pixels
    };

    // In drawing order, the topmost last.
    static std::vector<Target> Pressable();
};
