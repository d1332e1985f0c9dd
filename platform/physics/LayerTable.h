#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/physics/LayerMask.h"

// The names of the physics layers, for messages and for data that names a layer. A game
// names its layers once at start; a mistake in that list, or a name nobody gave, stops
// the game there with a std::logic_error that says which, never a silent layer.
class LayerTable {
public:
    // Default is named from the start.
    LayerTable();

    // Refuses an empty name, a layer beyond the mask, a name another layer has and a
    // second name for a layer; naming a layer again as before changes nothing (each scene
    // load names them again).
    void Register(Layer layer, std::string_view name);
    Layer NameToLayer(std::string_view name) const;
    // The layer's name, or its number when it has none.
    std::string LayerToName(Layer layer) const;

private:
    std::array<std::string, LayerMask::LayerCount> _names;
};
