#pragma once
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "platform/scene/Layer.h"

// A set of physics layers, built from their ids: what a query looks at.
class LayerMask {
public:
    static constexpr int LayerCount = 32;

    static constexpr LayerMask All() { return LayerMask(~0u); }

    // A layer beyond LayerCount is refused: a constant mask with one does not compile.
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            _bits |= Bit(layer);
    }

    static constexpr bool IsLayer(Layer layer) { return static_cast<int>(layer) < LayerCount; }

    constexpr bool Contains(Layer layer) const { return IsLayer(layer) && (_bits & Bit(layer)) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(_bits | other._bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    explicit constexpr LayerMask(uint32_t bits) : _bits(bits) {}

    static constexpr uint32_t Bit(Layer layer) {
        if (!IsLayer(layer))
            throw std::out_of_range("a physics layer beyond the mask");
        return 1u << static_cast<int>(layer);
    }

    uint32_t _bits = 0;
};
