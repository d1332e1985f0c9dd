/*
 * Stores colours by name in a small list searched from the front. Setting an existing name
 * overwrites its entry, so each name occurs at most once.
 */
#include "platform/graphics/MaterialPropertyBlock.h"

#include <algorithm>

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& color) {
    for (auto& [key, value] : _colors)
        if (key == name) {
            value = color;
            return;
        }
    _colors.emplace_back(std::string(name), color);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    for (const auto& [key, value] : _colors)
        if (key == name)
            return value;
    // A stored transparent black looks the same; HasColor tells them apart.
    return Color{0, 0, 0, 0};
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return std::any_of(_colors.begin(), _colors.end(),
                       [&](const auto& entry) { return entry.first == name; });
}
