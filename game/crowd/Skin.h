#pragma once
#include "platform/core/Color.h"
#include "platform/scene/Prefab.h"
#include <string>

// One entry of the skin catalogue, fields in catalogue order. Copies and the field-by-field
// aggregate construction stand for the record's copy and twelve-value constructors.
struct Skin {
    bool Activated = false;
    bool DefaultSkin = false;
    bool IsBaseMesh = true;
    bool Unlocked = false;
    std::string Id;
    Prefab Model; // the skin's own model; empty when IsBaseMesh
    Color MeshColor{};
    Color UITextColor{};
    Color UIShadowColor{};
    std::string Icon; // picture file under the content folder; empty when none is drawn yet
    bool IsAnimal = false;
    bool IsThief = false;
};
