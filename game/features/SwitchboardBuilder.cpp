/*
 * Turns a tree of feature definitions into a matching tree of objects under one root. Place looks
 * up the class name in the table of makers; the entry found adds the component and fills its own
 * fields from the definition. Place then sets what all features share and recurses into the
 * children. The manager component is added last, because it applies the features beneath it as
 * soon as it is created.
 */
#include "game/features/SwitchboardBuilder.h"

#include <map>
#include <string>
#include <string_view>

#include "game/features/FeaturEndGameFS.h"
#include "game/features/FeatureAgressiveIA.h"
#include "game/features/FeatureBotSpeed.h"
#include "game/features/FeatureEasierRank.h"
#include "game/features/FeatureGameTime.h"
#include "game/features/FeatureInstaKill.h"
#include "game/features/FeatureManager.h"
#include "game/features/FeatureNoBanner.h"
#include "game/features/FeatureNoRV.h"
#include "game/features/FeaturePhysicsOptims.h"
#include "game/features/FeatureProgressiveIA.h"
#include "game/features/FeatureProgressiveIANbGame.h"
#include "game/features/FeatureRandomMaps.h"
#include "game/features/FeatureSelectableMaps.h"
#include "game/features/FeatureSmartIA.h"
#include "game/features/FeatureSmoothRotation.h"
#include "game/features/FeatureSpeedBase.h"
#include "game/features/FeatureSpeedZoomCoeff.h"
#include "game/features/FeatureTranslation.h"
#include "platform/core/Assertion.h"
#include "platform/scene/GameObject.h"

namespace {

// A field the definition gives replaces the class's initial value.
void Take(const FeatureDefinition& definition, const char* name, float& field) {
    if (const auto value = definition.values.find(name); value != definition.values.end())
        field = value->second;
}

void Take(const FeatureDefinition& definition, const char* name, int& field) {
    // The cast drops a fraction: 90.9 would give 90.
    if (const auto value = definition.values.find(name); value != definition.values.end())
        field = static_cast<int>(value->second);
}

// Each class's own fields; a class without any keeps the template.
template <class T> void Configure(T&, const FeatureDefinition&) {}

// For this class the plain overload wins over the empty template. Such overloads must stand above
// Make: one declared below it would not be found there, and the template would silently leave the
// fields at their defaults.
void Configure(FeatureAgressiveIA& f, const FeatureDefinition& d) {
    Take(d, "Agressivity", f.Agressivity);
}

void Configure(FeatureBotSpeed& f, const FeatureDefinition& d) {
    Take(d, "startSpeed", f.startSpeed);
    Take(d, "endSpeed", f.endSpeed);
    Take(d, "nbGames", f.nbGames);
}

void Configure(FeatureGameTime& f, const FeatureDefinition& d) {
    Take(d, "Duree", f.Duree);
    Take(d, "GlobalAccelerationCoef", f.GlobalAccelerationCoef);
}

void Configure(FeatureNoRV& f, const FeatureDefinition& d) {
    // Take writes only float and int, so the enum goes through an int that starts at its current
    // value and keeps it when the definition names no type.
    int type = static_cast<int>(f.type);
    Take(d, "type", type);
    f.type = static_cast<FeatureNoRV::NoRVType>(type);
}

void Configure(FeatureProgressiveIA& f, const FeatureDefinition& d) {
    // Assigned without a lookup, so the definition's curve always replaces the feature's own.
    f.Curve = d.Curve;
}

void Configure(FeatureProgressiveIANbGame& f, const FeatureDefinition& d) {
    Take(d, "NbGame", f.NbGame);
}

void Configure(FeatureSmartIA& f, const FeatureDefinition& d) {
    Take(d, "SightWidth", f.SightWidth);
}

void Configure(FeatureSpeedBase& f, const FeatureDefinition& d) {
    Take(d, "PlayerBaseSpeed", f.PlayerBaseSpeed);
    Take(d, "BotBaseSpeed", f.BotBaseSpeed);
}

void Configure(FeatureSpeedZoomCoeff& f, const FeatureDefinition& d) {
    Take(d, "Value", f.Value);
}

// Each instance has the signature of Maker, which lets the table hold a plain function pointer per
// class.
template <class T> AbstractFeature& Make(GameObject& object, const FeatureDefinition& definition) {
    T& feature = *object.AddComponent<T>();
    Configure(feature, definition);
    return feature;
}

using Maker = AbstractFeature& (*)(GameObject&, const FeatureDefinition&);

// Built on the first call and kept. The keys are views of string literals, which last as long as
// the program. A new feature class needs an entry here, plus a Configure overload if it has fields
// to fill.
const std::map<std::string_view, Maker>& Makers() {
    static const std::map<std::string_view, Maker> makers = {
        {"FeatureAgressiveIA", Make<FeatureAgressiveIA>},
        {"FeatureBotSpeed", Make<FeatureBotSpeed>},
        {"FeatureEasierRank", Make<FeatureEasierRank>},
        {"FeatureGameTime", Make<FeatureGameTime>},
        {"FeatureInstaKill", Make<FeatureInstaKill>},
        {"FeaturEndGameFS", Make<FeaturEndGameFS>},
        {"FeatureNoBanner", Make<FeatureNoBanner>},
        {"FeatureNoRV", Make<FeatureNoRV>},
        {"FeaturePhysicsOptims", Make<FeaturePhysicsOptims>},
        {"FeatureProgressiveIA", Make<FeatureProgressiveIA>},
        {"FeatureProgressiveIANbGame", Make<FeatureProgressiveIANbGame>},
        {"FeatureRandomMaps", Make<FeatureRandomMaps>},
        {"FeatureSelectableMaps", Make<FeatureSelectableMaps>},
        {"FeatureSmartIA", Make<FeatureSmartIA>},
        {"FeatureSmoothRotation", Make<FeatureSmoothRotation>},
        {"FeatureSpeedBase", Make<FeatureSpeedBase>},
        {"FeatureSpeedZoomCoeff", Make<FeatureSpeedZoomCoeff>},
        {"FeatureTranslation", Make<FeatureTranslation>},
    };
    return makers;
}

void Place(const FeatureDefinition& definition, Transform& parent) {
    const auto maker = Makers().find(definition.type);
    // The content check lets only known classes through.
    THRONGS_REQUIRE(maker != Makers().end(), "no feature class " + definition.type);
    // The object is named after its class, and this is the name that AppliedFeatures lists.
    GameObject* object = GameObject::Create(definition.type, &parent);
    AbstractFeature& feature = maker->second(*object, definition);
    feature.state = definition.state;
    feature.ABGroup = definition.ABGroup;
    // Children are placed in the order of the definition. As features are applied in hierarchy
    // order, that order decides which one wins when two write the same value.
    for (const FeatureDefinition& child : definition.children)
        Place(child, object->transform());
    // An inactive object takes its whole subtree out of play, since only features on active
    // objects are applied.
    object->SetActive(definition.active);
}

} // namespace

FeatureManager& SwitchboardBuilder::Build(const std::vector<FeatureDefinition>& features) {
    GameObject* root = GameObject::Create("FeatureManager");
    for (const FeatureDefinition& feature : features)
        Place(feature, root->transform());
    // Added any earlier, the manager would search an incomplete tree and miss the features placed
    // after it.
    return *root->AddComponent<FeatureManager>();
}
