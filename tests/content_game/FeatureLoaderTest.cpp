/*
 * Reads a small feature tree from inline JSON and checks its nesting, states and active flags, and
 * the values that are given or filled in by default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/content/FeatureLoader.h"

namespace {
// Features under others keep their place in the tree; "active" is true unless said.
TEST(FeatureLoader, ReadsTheTreeOfFeaturesWithTheirActiveFlags) {
    const auto json = nlohmann::json::parse(R"({"features": [
        {"feature": "FeatureGameTime", "state": "Validated", "Duree": 60, "children": [
            {"feature": "FeatureSpeedBase", "state": "Testing", "ABGroup": "SpeedBase", "active": false},
            {"feature": "FeatureNoRV", "state": "Testing", "ABGroup": "NoRV", "type": "OnlyStartBigger"}]},
        {"feature": "FeatureInstaKill", "state": "Testing", "ABGroup": ""}]})");
    const std::vector<FeatureDefinition> features =
        ReadFeatures(ContentValue(json, "features.json", ""), nullptr);

    // Two top-level features are expected, not four, since the other two belong under the first.
    // The assertion ends the test on a wrong size, before the vector is indexed.
    ASSERT_EQ(features.size(), 2u);
    const FeatureDefinition& gameTime = features[0];
    EXPECT_EQ(gameTime.state, FeatureState::Validated);
    EXPECT_TRUE(gameTime.active);
    EXPECT_EQ(gameTime.values.at("Duree"), 60);
    EXPECT_FLOAT_EQ(gameTime.values.at("GlobalAccelerationCoef"), 1.15f) << "the class's initial value";
    ASSERT_EQ(gameTime.children.size(), 2u);
    EXPECT_EQ(gameTime.children[0].type, "FeatureSpeedBase");
    EXPECT_FALSE(gameTime.children[0].active);
    // The text "OnlyStartBigger" is read back as the number 2 in values, while the type member
    // holds the name from "feature".
    EXPECT_EQ(gameTime.children[1].values.at("type"), 2);
    EXPECT_TRUE(gameTime.children[1].children.empty());
    EXPECT_EQ(features[1].ABGroup, "");
    EXPECT_TRUE(features[1].active);
}
} // namespace
