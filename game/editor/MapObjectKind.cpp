#include "game/editor/MapObjectKind.h"

#include <array>

namespace {
using Shape = MapObjectKind::Shape;
// Drawing order: what lies on the ground first, so that a click picks what stands on it.
constexpr std::array<MapObjectKind, 7> kKinds{{
    {"streets", "street", Shape::Area},
    {"parks", "park", Shape::Area},
    {"botSpawns", "zone", Shape::Disc},
    {"interestPoints", "point", Shape::Point},
    {"buildings", "building", Shape::Area},
    {"trees", "tree", Shape::Square},
    {"spawners", "spawn", Shape::Point},
}};
} // namespace

const MapObjectKind* MapObjectKind::ByTool(std::string_view tool) {
    for (const MapObjectKind& kind : kKinds)
        if (kind.tool == tool)
            return &kind;
    return nullptr;
}

const MapObjectKind* MapObjectKind::BySection(std::string_view section) {
    for (const MapObjectKind& kind : kKinds)
        if (kind.section == section)
            return &kind;
    return nullptr;
}

std::span<const MapObjectKind> MapObjectKind::All() {
    return kKinds;
}
