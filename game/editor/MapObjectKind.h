#pragma once
#include <compare>
#include <span>
#include <string>
#include <string_view>

// The kinds of things placed on a map, each a list of the template: its section, the name
// the tools and scripts call it by, and how its extent is written.
struct MapObjectKind {
    enum class Shape {
        Point,  // x, y
        Square, // x, y, size (trees)
        Disc,   // x, y, radius (scatter zones)
        Area,   // x, y, sizeX, sizeY
    };

    std::string_view section; // "buildings"
    std::string_view tool;    // "building"
    Shape shape;

    static const MapObjectKind* ByTool(std::string_view tool);
    static const MapObjectKind* BySection(std::string_view section);
    static std::span<const MapObjectKind> All();
};

// One object of the map: a section and a position in its list.
struct MapObjectRef {
    std::string section;
    int index = 0;

    bool operator==(const MapObjectRef&) const = default;
    auto operator<=>(const MapObjectRef&) const = default;
};
