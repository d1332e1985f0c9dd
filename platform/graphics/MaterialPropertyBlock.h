#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Color.h"

// Per-renderer overrides of material properties, so that thousands of renderers can share
// one material and still each have their own colour. The renderer reads "_Color".
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& color);
    // The colour set under name, or transparent black when none is.
    Color GetColor(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    void Clear() { _colors.clear(); }
    bool isEmpty() const { return _colors.empty(); }

private:
    std::vector<std::pair<std::string, Color>> _colors;
};
