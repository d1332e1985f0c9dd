#pragma once
#include <string>

#include "game/content/SkinModelTemplate.h"
#include "game/content/SkinParameter.h"

// Small skin catalogues: "DEFAULT_1" (the default skin) first, then built-in-body skins
// "BASE_2", "BASE_3" … and own-model skins "MODEL_1", "MODEL_2" … each with a colour of
// its own.
inline Skin BaseSkin(const std::string& id, float shade) {
    Skin skin;
    skin.Activated = true;
    skin.Id = id;
    skin.MeshColor = {shade, 0.5f, 1 - shade, 1};
    skin.UITextColor = {shade, 0.6f, 0.6f, 1};
    return skin;
}

// A capsule body, a box hat and a red nose in front (+y, the way a unit runs); the body in
// the skin's colour as the shipped models have.
inline Skin ModelSkin(const std::string& id, float shade) {
    Skin skin = BaseSkin(id, shade);
    skin.IsBaseMesh = false;
    SkinModel model;
    model.parts.push_back(
        {SkinModelPart::Shape::Capsule, {0, 0, -0.55f}, {0.8f, 0.7f, 1.1f}, {}, skin.MeshColor});
    model.parts.push_back({SkinModelPart::Shape::Box, {0, 0, -1.4f}, {0.5f, 0.5f, 0.3f}, {}, Color::black()});
    model.parts.push_back(
        {SkinModelPart::Shape::Sphere, {0, 0.5f, -1.2f}, {0.2f, 0.2f, 0.2f}, {}, Color::red()});
    skin.Model = SkinModelTemplate::Build(id, model);
    return skin;
}

inline SkinParameter Catalogue(int baseSkins, int modelSkins) {
    SkinParameter catalogue;
    Skin first = BaseSkin("DEFAULT_1", 0);
    first.DefaultSkin = true;
    first.Unlocked = true;
    catalogue.Skins.push_back(first);
    for (int i = 2; i <= baseSkins; ++i)
        catalogue.Skins.push_back(BaseSkin("BASE_" + std::to_string(i), 0.05f * static_cast<float>(i)));
    for (int i = 1; i <= modelSkins; ++i)
        catalogue.Skins.push_back(
            ModelSkin("MODEL_" + std::to_string(i), 0.9f - 0.1f * static_cast<float>(i)));
    return catalogue;
}
