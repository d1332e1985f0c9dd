/*
 * Turns a JSON list of features into a tree of definitions, checked against one static table of
 * types, fields, initial values and ranges. A node's type is looked up first, because its table
 * row decides which keys are allowed and how each value is read. Fields, curve and children are
 * then filled in, the children by recursion through the same list reader. The curves pointer is
 * handed down the whole tree unchanged and may be null. A new feature type needs a row in the
 * table before a file can name it.
 */
#include "game/content/FeatureLoader.h"
#include "game/content/CurveChecks.h"
#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Bounds and initial value are floats for every kind. Int fields cast the bounds back to int, so
// those must be whole numbers in the table; NoRVType reads a fixed set of words and ignores them.
struct FieldSpec {
    enum class Kind { Float, Int, NoRVType };
    std::string_view name;
    Kind kind;
    float initial;
    float min;
    float max;
};

// hasCurve makes the "Curve" key both allowed and read for the type; on a type without it the key
// is refused as unknown.
struct FeatureSpec {
    std::string_view type;
    std::vector<FieldSpec> fields;
    bool hasCurve = false;
};

using Kind = FieldSpec::Kind;
constexpr float maxSpeed = 100;

// Each feature class with its own fields and their initial values; ranges keep the
// values the features write playable (a count divides, so it starts at 1).
const std::vector<FeatureSpec>& FeatureSpecs() {
    // Built on the first call and kept until the program ends, so references to rows and views of
    // their names stay valid after the call.
    static const std::vector<FeatureSpec> specs = {
        {"FeatureAgressiveIA", {{"Agressivity", Kind::Float, 0.5f, 0, 1}}},
        {"FeatureBotSpeed",
         {{"startSpeed", Kind::Float, 8, 0.1f, maxSpeed},
          {"endSpeed", Kind::Float, 10, 0.1f, maxSpeed},
          {"nbGames", Kind::Float, 10, 1, 10000}}},
        {"FeatureEasierRank", {}},
        {"FeatureGameTime",
         {{"Duree", Kind::Int, 90, 10, 3600}, {"GlobalAccelerationCoef", Kind::Float, 1.15f, 0.1f, 10}}},
        {"FeatureInstaKill", {}},
        {"FeaturEndGameFS", {}},
        {"FeatureNoBanner", {}},
        {"FeatureNoRV", {{"type", Kind::NoRVType, 0, 0, 2}}},
        {"FeaturePhysicsOptims", {}},
        {"FeatureProgressiveIA", {}, true},
        {"FeatureProgressiveIANbGame", {{"NbGame", Kind::Int, 20, 1, 10000}}},
        {"FeatureRandomMaps", {}},
        {"FeatureSelectableMaps", {}},
        {"FeatureSmartIA", {{"SightWidth", Kind::Float, 0, 0, 100}}},
        {"FeatureSmoothRotation", {}},
        {"FeatureSpeedBase",
         {{"PlayerBaseSpeed", Kind::Float, 11, 0.1f, maxSpeed},
          {"BotBaseSpeed", Kind::Float, 9, 0.1f, maxSpeed}}},
        {"FeatureSpeedZoomCoeff", {{"Value", Kind::Float, 0, 0, 10}}},
        {"FeatureTranslation", {}},
    };
    return specs;
}

// Relies on Fail throwing: if it returned, the last line would dereference the end iterator.
const FeatureSpec& FindSpec(const ContentValue& node) {
    const std::string type = node.NonEmptyString();
    const std::vector<FeatureSpec>& specs = FeatureSpecs();
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&](const FeatureSpec& candidate) { return candidate.type == type; });
    if (spec == specs.end()) {
        node.Fail("unknown feature \"" + type + "\"");
    }
    return *spec;
}

// Every kind comes back as a float because a feature keeps its values in one map by name. An Int
// of 90 is stored as 90.0 and the word "OnlyReward" as 1.0.
float ReadField(const ContentValue& node, const FieldSpec& field) {
    switch (field.kind) {
    case Kind::Int:
        return static_cast<float>(node.Int(static_cast<int>(field.min), static_cast<int>(field.max)));
    case Kind::NoRVType:
        return static_cast<float>(node.Choice<int>({{"NoRV", 0}, {"OnlyReward", 1}, {"OnlyStartBigger", 2}}));
    case Kind::Float:
        break;
    }
    return node.Float(field.min, field.max);
}

// Catches misspelt keys, which would otherwise be ignored while the initial value was used. For
// example, "NbGame" on FeatureBotSpeed fails, because that type's field is "nbGames".
void CheckKnownFields(const ContentValue& node, const FeatureSpec& spec) {
    for (const auto& [key, value] : node.Members()) {
        const bool common = key == "feature" || key == "state" || key == "ABGroup" || key == "active" ||
                            key == "children" || (spec.hasCurve && key == "Curve");
        const bool own = std::any_of(spec.fields.begin(), spec.fields.end(),
                                     [&](const FieldSpec& field) { return field.name == key; });
        if (!common && !own) {
            node.Fail("unknown field \"" + key + "\" for " + std::string(spec.type));
        }
    }
}

// The name is read before the null test, so an empty name is refused even when there are no curves
// to look it up in.
AnimationCurve ReadCurve(const ContentValue& node, const std::map<std::string, AnimationCurve>* curves) {
    const std::string name = node.NonEmptyString();
    if (curves == nullptr) {
        return {};
    }
    const auto curve = curves->find(name);
    if (curve == curves->end()) {
        node.Fail("no curve \"" + name + "\" in the curves of tuning.json");
    }
    // The check runs here, on the node that names the curve, so the problem is reported against
    // the feature and only curves used by a feature have to stay within 0..1.
    RequireUnitCurve(node, curve->second);
    return curve->second;
}

// Declared ahead because ReadFeature and ReadList call each other for nested children.
std::vector<FeatureDefinition> ReadList(const ContentValue& list,
                                        const std::map<std::string, AnimationCurve>* curves);

FeatureDefinition ReadFeature(const ContentValue& node, const std::map<std::string, AnimationCurve>* curves) {
    const FeatureSpec& spec = FindSpec(node["feature"]);
    CheckKnownFields(node, spec);
    FeatureDefinition feature;
    feature.type = std::string(spec.type);
    feature.state = node["state"].Choice<FeatureState>(
        {{"Testing", FeatureState::Testing}, {"Validated", FeatureState::Validated}});
    feature.ABGroup = node.Has("ABGroup") ? node["ABGroup"].String() : "";
    // Each field of the type gets an entry, whether the file gives it or not. FeatureBotSpeed with
    // only "endSpeed": 12 ends up with startSpeed 8, endSpeed 12 and nbGames 10. Initial values
    // skip the range check, so the table itself must keep them within their range.
    for (const FieldSpec& field : spec.fields) {
        const std::string name(field.name);
        feature.values[name] = node.Has(name) ? ReadField(node[name], field) : field.initial;
    }
    if (spec.hasCurve) {
        feature.Curve = ReadCurve(node["Curve"], curves);
    }
    feature.active = node.BoolOr("active", true);
    if (node.Has("children")) {
        // Children use the same rules and the same curves as top-level features, to any depth.
        feature.children = ReadList(node["children"], curves);
    }
    return feature;
}

std::vector<FeatureDefinition> ReadList(const ContentValue& list,
                                        const std::map<std::string, AnimationCurve>* curves) {
    std::vector<FeatureDefinition> features;
    for (const ContentValue& node : list.Items()) {
        features.push_back(ReadFeature(node, curves));
    }
    return features;
}

} // namespace

std::vector<FeatureDefinition> ReadFeatures(const ContentValue& root,
                                            const std::map<std::string, AnimationCurve>* curves) {
    root.AllowOnly({"features"});
    return ReadList(root["features"], curves);
}

// The views point at the names in the static table, so callers may keep them.
std::vector<std::string_view> FeatureTypes() {
    std::vector<std::string_view> types;
    for (const FeatureSpec& spec : FeatureSpecs()) {
        types.push_back(spec.type);
    }
    return types;
}
