#pragma once
#include <cstdint>

// A slot of the tween manager and the generation that lived there; a slot reused by a
// newer tween has a newer generation, so old ids stop matching. Generation 0 is never live.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;
};
