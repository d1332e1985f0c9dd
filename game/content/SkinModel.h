#pragma once
#include "game/content/SkinModelPart.h"
#include <vector>

// The look of a skin that does not recolour the unit's built-in body: the whole figure,
// body included, as primitives. SkinModelTemplate makes the skin's template from it.
struct SkinModel {
    std::vector<SkinModelPart> parts;
};
