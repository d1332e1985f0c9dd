#pragma once
#include "game/skins/SkinModelPart.h"
#include <vector>

// The look of a skin that does not recolour the unit's built-in body: the whole figure,
// body included, as primitives. A template builds model instances from it.
struct SkinModel {
    std::vector<SkinModelPart> parts;
};
