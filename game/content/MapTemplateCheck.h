#pragma once
#include "game/spawn/MapTemplate.h"
#include <cstddef>
#include <string>
#include <vector>

// What keeps a map from being populated and played, object by object: where the object
// is ("spawners[3]", "buildings[12]", "spawners[0].Direction", "spawners") and why. The
// content files, the downloaded bundles and the map editor all check through it.
struct MapProblem {
    std::string where;
    std::string reason;

    bool operator==(const MapProblem&) const = default;
};

// Leaders stand on distinct spawn points at least this far apart, so that two crowds do
// not start inside each other.
constexpr float kSpawnPointSpacing = 10;
// What a map may hold: with more, checking, building and playing it would take too long.
constexpr std::size_t kMostSpawnPoints = 64;
constexpr std::size_t kMostMapObjects = 50'000;
// Past this many problems the check stops: a map that broken needs no longer list.
constexpr std::size_t kMostMapProblems = 100;

// The map's problems in the order of its lists (streets, parks, buildings, trees, spawn
// points, scatter zones, interest points, random obstacles); none for a map that plays. Takes time in
// proportion to the map's objects.
std::vector<MapProblem> CheckMapTemplate(const MapTemplate& map);
