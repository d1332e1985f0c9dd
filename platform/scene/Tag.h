#pragma once
#include <cstdint>

// What an object is, for the code that meets it in a contact or a query. The engine knows
// Untagged and MainCamera; a game numbers its own tags from FirstGameTag.
enum class Tag : uint8_t { Untagged = 0, MainCamera = 1, FirstGameTag = 2 };
