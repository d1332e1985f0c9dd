/*
 * Translates between layer names and numbers through one fixed table, in which a name's position
 * is its layer number, and folds lists of names into bit masks.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace {
// The team layers follow the team ids: "MinionTeam_1" is layer 4, "MinionTeam_10" layer 13.
constexpr std::array<std::string_view, 14> kLayerNames = {
    "Default",      "Minion",       "Obstacle",     "TransparentObject", "MinionTeam_1",
    "MinionTeam_2", "MinionTeam_3", "MinionTeam_4", "MinionTeam_5",      "MinionTeam_6",
    "MinionTeam_7", "MinionTeam_8", "MinionTeam_9", "MinionTeam_10",
};
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < kLayerNames.size(); ++i)
        if (kLayerNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size()))
        return "";
    return std::string(kLayerNames[static_cast<size_t>(layer)]);
}

// Names the table lacks add no bit, so a list of them alone gives 0. "Default" (0) and "Obstacle"
// (2) together give 1 | 4 = 5.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    return static_cast<int>(mask);
}
