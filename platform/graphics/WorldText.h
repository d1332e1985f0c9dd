#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

// A line of text floating at its object's position, always facing the camera (the "+1"
// over a unit that joins the player). Centred on the position.
class WorldText final : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 10; // a line is fontSize / 10 world units high

    float LineHeight() const { return fontSize / 10; }
};
