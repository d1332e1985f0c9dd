#pragma once
#include "platform/ui/Rect.h"

// The drawable surface in pixels. Screen coordinates have their origin at the lower-left
// corner and y growing upward; the window loop converts its y-down events before it hands
// them on. The window loop keeps this current; headless runs set a phone size.
class Screen {
public:
    static inline int width = 1242;
    static inline int height = 2208;
    static inline float dpi = 0; // unknown
    // The part of the screen free of notches and rounded corners, in pixels.
    static inline Rect safeArea{0, 0, 1242, 2208};

    // A new size; the safe area becomes the whole screen.
    static void SetResolution(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = {0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
    }
};
