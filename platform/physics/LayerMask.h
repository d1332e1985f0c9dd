#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The physics layers of the game, by name. A collider is on its object's layer; queries
// and the collision matrix take masks with one bit per layer.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < LayerCount && (mask >> layer) & 1;
    }
};
