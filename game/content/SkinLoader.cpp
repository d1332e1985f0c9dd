/*
 * Turns the root of skins.json into the skin catalogue and refuses content the game could not use.
 * Each entry passes through ReadSkin, which checks what can be judged from that entry alone and,
 * for a skin with its own figure, reads the parts and has SkinModelTemplate build the template.
 * CheckCatalogue runs last, because repeated ids, the number of activated skins and the single
 * default can only be judged over the whole list.
 */
#include "game/content/SkinLoader.h"
#include "game/content/ColourContrast.h"
#include "game/content/SkinModelTemplate.h"
#include <array>
#include <set>

namespace {

// The nine bots and the player must all wear different skins.
constexpr int minimumActivatedSkins = 10;
// A name over its shadow stays readable from this contrast ratio on.
constexpr float minimumTextContrast = 2.5f;

// All three numbers share one range. The count is checked before the indexing below, which needs
// exactly three items.
std::array<float, 3> ReadTriple(const ContentValue& node, float min, float max) {
    const std::vector<ContentValue> items = node.Items();
    if (items.size() != 3) {
        node.Fail("expected three numbers [x, y, z]");
    }
    return {items[0].Float(min, max), items[1].Float(min, max), items[2].Float(min, max)};
}

SkinModelPart ReadPart(const ContentValue& node) {
    node.AllowOnly({"shape", "position", "size", "rotation", "color"});
    SkinModelPart part;
    part.shape = node["shape"].Choice<SkinModelPart::Shape>({{"box", SkinModelPart::Shape::Box},
                                                             {"sphere", SkinModelPart::Shape::Sphere},
                                                             {"cylinder", SkinModelPart::Shape::Cylinder},
                                                             {"capsule", SkinModelPart::Shape::Capsule},
                                                             {"cone", SkinModelPart::Shape::Cone}});
    // A unit is about one unit wide and two tall; a part far beyond that is a typo.
    part.position = ReadTriple(node["position"], -5, 5);
    // The lower bound rules out zero and negative sizes, which as scales would flatten or mirror
    // the shape.
    part.size = ReadTriple(node["size"], 0.01f, 5);
    // Without a rotation the part keeps the zero angles it was created with.
    if (node.Has("rotation")) {
        part.rotation = ReadTriple(node["rotation"], -360, 360);
    }
    part.color = node["color"].Colour();
    return part;
}

SkinModel ReadModel(const ContentValue& node) {
    node.AllowOnly({"parts"});
    SkinModel model;
    for (const ContentValue& part : node["parts"].Items()) {
        model.parts.push_back(ReadPart(part));
    }
    if (model.parts.empty()) {
        node["parts"].Fail("a model needs at least one part");
    }
    return model;
}

Skin ReadSkin(const ContentValue& node) {
    node.AllowOnly({"Activated", "DefaultSkin", "IsBaseMesh", "Unlocked", "Id", "Model", "MeshColor",
                    "UITextColor", "UIShadowColor", "Icon", "IsAnimal", "IsThief"});
    Skin skin;
    skin.Activated = node["Activated"].Bool();
    skin.DefaultSkin = node.BoolOr("DefaultSkin", false);
    skin.IsBaseMesh = node["IsBaseMesh"].Bool();
    skin.Unlocked = node.BoolOr("Unlocked", false);
    skin.Id = node["Id"].NonEmptyString();
    // The two kinds of skin exclude each other, so a model beside IsBaseMesh is reported instead
    // of being silently ignored.
    if (skin.IsBaseMesh && node.Has("Model")) {
        node["Model"].Fail("a skin with IsBaseMesh wears the built-in body and has no model");
    }
    if (!skin.IsBaseMesh) {
        // The template is named after the skin, so Id has to be read before this.
        skin.Model = SkinModelTemplate::Build(skin.Id, ReadModel(node["Model"]));
    }
    skin.MeshColor = node["MeshColor"].Colour();
    skin.UITextColor = node["UITextColor"].Colour();
    skin.UIShadowColor = node["UIShadowColor"].Colour();
    // Inactive skins are held to this too. A ratio of exactly 2.5 passes.
    if (ContrastRatio(skin.UITextColor, skin.UIShadowColor) < minimumTextContrast) {
        node["UIShadowColor"].Fail("too close to UITextColor for text to read");
    }
    skin.Icon = node.Has("Icon") ? node["Icon"].NonEmptyString() : "";
    skin.IsAnimal = node.BoolOr("IsAnimal", false);
    skin.IsThief = node.BoolOr("IsThief", false);
    return skin;
}

// Expects skins in the order of list's items, one for each, so that index i finds the node to
// blame.
void CheckCatalogue(const ContentValue& list, const std::vector<Skin>& skins) {
    std::set<std::string> ids;
    int activated = 0;
    int defaults = 0;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const Skin& skin = skins[i];
        // Ids are compared across the whole catalogue, before inactive skins are skipped, so an
        // inactive skin also blocks its id for others.
        if (!ids.insert(skin.Id).second) {
            list.Items()[i]["Id"].Fail("\"" + skin.Id + "\" is used by an earlier skin");
        }
        // Inactive skins count for neither total: 12 skins with 3 inactive give 9, one short of
        // the minimum, and a DefaultSkin flag on an inactive one does not provide the default.
        if (!skin.Activated) {
            continue;
        }
        ++activated;
        if (skin.DefaultSkin) {
            ++defaults;
        }
    }
    if (activated < minimumActivatedSkins) {
        list.Fail("needs at least " + std::to_string(minimumActivatedSkins) + " activated skins, has " +
                  std::to_string(activated));
    }
    if (defaults != 1) {
        list.Fail("exactly one activated skin must be the DefaultSkin, found " + std::to_string(defaults));
    }
}

} // namespace

SkinParameter ReadSkins(const ContentValue& root) {
    root.AllowOnly({"Skins"});
    const ContentValue list = root["Skins"];
    SkinParameter catalogue;
    for (const ContentValue& node : list.Items()) {
        catalogue.Skins.push_back(ReadSkin(node));
    }
    CheckCatalogue(list, catalogue.Skins);
    return catalogue;
}
