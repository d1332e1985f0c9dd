#pragma once
#include "platform/graphics/Look.h"
#include "platform/scene/Component.h"

// Gives the scene its look: the renderer takes the first active one it meets (the map's),
// and the built-in look when there is none.
class SceneLook final : public Component {
public:
    Look look;
};
