/*
 * Turns a list of feature definitions into a tree of objects carrying feature components, under
 * one root that holds the FeatureManager. Build places each definition in turn; Place creates its
 * object, has MakeFeature choose the component, and recurses into the children. MakeFeature looks
 * the type name up in two tables: Makers for features with a class of their own, and Rows for
 * those that become a TuningFeature holding a list of settings. The manager is added last, once
 * the whole tree stands.
 */
#include "game/features/SwitchboardBuilder.h"

#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/FeatureBotSpeed.h"
#include "game/features/FeatureEasierRank.h"
#include "game/features/FeatureGameTime.h"
#include "game/features/FeatureManager.h"
#include "game/features/FeaturePhysicsOptims.h"
#include "game/features/FeatureSmoothRotation.h"
#include "game/features/FeatureTranslation.h"
#include "game/features/TuningFeature.h"
#include "platform/core/Assertion.h"
#include "platform/scene/GameObject.h"

namespace {

using Settings = std::vector<TunableSetting>;

// A field the definition gives, or the feature's initial value.
float Field(const FeatureDefinition& definition, const char* name, float initial) {
    const auto value = definition.values.find(name);
    return value == definition.values.end() ? initial : value->second;
}

// The field's present value is the fallback, so a name the definition lacks leaves it unchanged.
void Take(const FeatureDefinition& definition, const char* name, float& field) {
    field = Field(definition, name, field);
}

// The value passes through float and loses its fraction on the way back: 75.9 becomes 75.
void Take(const FeatureDefinition& definition, const char* name, int& field) {
    field = static_cast<int>(Field(definition, name, static_cast<float>(field)));
}

// The features that do more than set tunables, each a class with its own fields.
template <class T> void Configure(T&, const FeatureDefinition&) {}

// A plain function wins over the empty template on an equal match. It must be declared before
// Make, whose lookup would otherwise miss it and silently use the empty one.
void Configure(FeatureBotSpeed& f, const FeatureDefinition& d) {
    Take(d, "startSpeed", f.startSpeed);
    Take(d, "endSpeed", f.endSpeed);
    Take(d, "nbGames", f.nbGames);
}

void Configure(FeatureGameTime& f, const FeatureDefinition& d) {
    Take(d, "Duree", f.Duree);
    Take(d, "GlobalAccelerationCoef", f.GlobalAccelerationCoef);
}

// The component starts with its class's initial values, and Configure then overwrites only the
// fields that the definition gives. Every instantiation has the same signature, which lets them
// share one table as Maker pointers.
template <class T> AbstractFeature& Make(GameObject& object, const FeatureDefinition& definition) {
    T& feature = *object.AddComponent<T>();
    Configure(feature, definition);
    return feature;
}

using Maker = AbstractFeature& (*)(GameObject&, const FeatureDefinition&);

// Built on the first call and shared afterwards. The keys are views of string literals, which last
// as long as the program.
const std::map<std::string_view, Maker>& Makers() {
    static const std::map<std::string_view, Maker> makers = {
        {"FeatureBotSpeed", Make<FeatureBotSpeed>},
        {"FeatureEasierRank", Make<FeatureEasierRank>},
        {"FeatureGameTime", Make<FeatureGameTime>},
        {"FeaturePhysicsOptims", Make<FeaturePhysicsOptims>},
        {"FeatureSmoothRotation", Make<FeatureSmoothRotation>},
        {"FeatureTranslation", Make<FeatureTranslation>},
    };
    return makers;
}

// The features whose whole work is to set tunables, as rows: what each sets, from its own
// fields (with their initial values) or outright.
using Row = Settings (*)(const FeatureDefinition&);

// Type 1 sets OnlyGameOverRV to true, and a definition without a type counts as 0. A number
// outside the array gives no settings, so the feature is still created but has no tunable to set.
Settings NoRVSettings(const FeatureDefinition& d) {
    static constexpr const char* offersLeftOut[] = {"NoRV", "OnlyGameOverRV", "OnlyStartBiggerRV"};
    const int type = static_cast<int>(Field(d, "type", 0));
    if (type < 0 || type >= static_cast<int>(std::size(offersLeftOut)))
        return {};
    return {{offersLeftOut[type], true}};
}

const std::map<std::string_view, Row>& Rows() {
    static const std::map<std::string_view, Row> rows = {
        {"FeatureAgressiveIA",
         [](const FeatureDefinition& d) -> Settings {
             return {{"AggressiveCoeff", Field(d, "Agressivity", 0.5f)}};
         }},
        {"FeatureInstaKill",
         [](const FeatureDefinition&) -> Settings {
             return {{"InstaKill", true}};
         }},
        {"FeaturEndGameFS",
         [](const FeatureDefinition&) -> Settings {
             return {{"EndGameFS", true}};
         }},
        {"FeatureNoBanner",
         [](const FeatureDefinition&) -> Settings {
             return {{"NoBanner", true}};
         }},
        {"FeatureNoRV", NoRVSettings},
        {"FeatureProgressiveIA",
         [](const FeatureDefinition& d) -> Settings {
             // The curve comes from its own member of the definition, since Field gives only
             // numbers.
             return {{"ProgressiveIA", true}, {"ProgressiveIANCurve", d.Curve}};
         }},
        {"FeatureProgressiveIANbGame",
         [](const FeatureDefinition& d) -> Settings {
             return {{"ProgressiveIANbGame", static_cast<int>(Field(d, "NbGame", 20))}};
         }},
        {"FeatureRandomMaps",
         [](const FeatureDefinition&) -> Settings {
             return {{"RandomMaps", true}};
         }},
        {"FeatureSelectableMaps",
         [](const FeatureDefinition&) -> Settings {
             return {{"UnlockableMaps", true}};
         }},
        {"FeatureSmartIA",
         [](const FeatureDefinition& d) -> Settings {
             return {{"SmartIA", true}, {"IaSightWidth", Field(d, "SightWidth", 0)}};
         }},
        {"FeatureSpeedBase",
         [](const FeatureDefinition& d) -> Settings {
             // The names differ on the two sides: the bots' field feeds BaseSpeed and the player's
             // feeds BasePlayerSpeed.
             return {{"BaseSpeed", Field(d, "BotBaseSpeed", 9)},
                     {"BasePlayerSpeed", Field(d, "PlayerBaseSpeed", 11)}};
         }},
        {"FeatureSpeedZoomCoeff",
         [](const FeatureDefinition& d) -> Settings {
             return {{"PlayerSpeedZoomCoeff", Field(d, "Value", 0)}};
         }},
    };
    return rows;
}

// Makers is asked first, so a type listed in both tables would get its own class. The requirement
// below must come before row is dereferenced.
AbstractFeature& MakeFeature(GameObject& object, const FeatureDefinition& definition) {
    if (const auto maker = Makers().find(definition.type); maker != Makers().end())
        return maker->second(object, definition);
    const auto row = Rows().find(definition.type);
    // The content check lets only known features through.
    THRONGS_REQUIRE(row != Rows().end(), "no feature " + definition.type);
    auto& feature = *object.AddComponent<TuningFeature>();
    feature.settings = row->second(definition);
    return feature;
}

void Place(const FeatureDefinition& definition, Transform& parent) {
    GameObject* object = GameObject::Create(definition.type, &parent);
    AbstractFeature& feature = MakeFeature(*object, definition);
    // Both kinds of feature get these two here, through the base class, so neither table has to
    // carry them.
    feature.state = definition.state;
    feature.ABGroup = definition.ABGroup;
    for (const FeatureDefinition& child : definition.children)
        Place(child, object->transform());
    // An inactive definition is still built, with its children; the manager applies only features
    // on active objects.
    object->SetActive(definition.active);
}

} // namespace

FeatureManager& SwitchboardBuilder::Build(const std::vector<FeatureDefinition>& features) {
    GameObject* root = GameObject::Create("FeatureManager");
    for (const FeatureDefinition& feature : features)
        Place(feature, root->transform());
    // FeatureManager applies the features as it is created, so their components, states and
    // cohorts must already be in place. Added before the loop, it would find no features under the
    // root.
    return *root->AddComponent<FeatureManager>();
}
