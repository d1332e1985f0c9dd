#pragma once
#include "game/crowd/Skin.h"
#include <vector>

// The skin catalogue as authored, entries in catalogue order (inactive ones included).
struct SkinParameter {
    std::vector<Skin> Skins;
};
