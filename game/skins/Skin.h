#pragma once
#include "game/skins/SkinModel.h"
#include "platform/core/Color.h"
#include <string>

// One entry of the skin catalogue, fields in catalogue order. Copies and the field-by-field
// aggregate construction stand for the record's copy and twelve-value constructors.
struct Skin {
    bool Activated = false;
    bool DefaultSkin = false;
    bool IsBaseMesh = true;
    bool Unlocked = false;
    std::string Id;
    SkinModel Model; // parts only when IsBaseMesh is false
    Color MeshColor{};
    Color UITextColor{};
    Color UIShadowColor{};
    std::string Icon; // picture file under the content folder; empty when none is drawn yet
    bool IsAnimal = false;
    bool IsThief = false;
};
