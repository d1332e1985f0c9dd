#pragma once
#include <cstdint>

// A physics layer: what an object's colliders are filtered and queried by. The engine
// knows only Default; a game numbers its own layers from 1 (at most 31) and names them in
// the physics layer table.
enum class Layer : uint8_t { Default = 0 };
