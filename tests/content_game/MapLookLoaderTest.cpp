/*
 * Builds a complete map look in JSON with a chosen sun angle, reads it back through ReadMapLook,
 * and compares the sun's direction, a sample of the colours and the scene settings with what was
 * put in.
 */
#include <gtest/gtest.h>

#include "game/content/MapLookLoader.h"
#include "platform/content/ContentError.h"

namespace {
// Only the sun's two angles vary, in degrees; everything else is fixed so that each test gets a
// full look to read.
nlohmann::json Look(float azimuth, float elevation) {
    return {{"sky", "#93C3EA"},
            {"ground", "#C9C2B2"},
            {"outskirts", "#AFA898"},
            {"pavement", "#D5CFC3"},
            {"kerb", "#EFEBE2"},
            {"street", "#3E444F"},
            {"park", "#8DBF6A"},
            {"canopy", "#4F8A3C"},
            {"trunk", "#7A5B3E"},
            {"crown", "#F7C431"},
            {"gem", "#D3264B"},
            {"windows", "#34445C"},
            {"roofs", "#8D9097"},
            {"markings", "#EDE9DC"},
            {"skyLight", "#78829A"},
            {"groundLight", "#45403A"},
            {"shadowStrength", 0.4},
            {"seeThroughOpacity", 0.3},
            {"sun", {{"azimuth", azimuth}, {"elevation", elevation}, {"color", "#B3AB99"}}},
            {"haze", {{"color", "#C9D8E6"}, {"start", 100}, {"end", 500}}}};
}

TEST(MapLookLoader, TheSunStandsWhereItsCompassAndElevationSay) {
    struct Case {
        float azimuth, elevation;
        Vector3 towardSun; // the map's top is +y, its right +x, up is -z
    };
    // Elevation splits the unit vector into a flat part, its cosine, and a height, its sine, which
    // is negated because up is -z. Azimuth turns the flat part clockwise from the map's top. For
    // 180 and 30 the flat part 0.86603 points to -y and z is -0.5.
    const Case cases[] = {
        {0, 90, {0, 0, -1}},
        {0, 45, {0, 0.70711f, -0.70711f}},
        {90, 45, {0.70711f, 0, -0.70711f}},
        {180, 30, {0, -0.86603f, -0.5f}},
        {270, 60, {-0.5f, 0, -0.86603f}},
    };
    for (const Case& c : cases) {
        const nlohmann::json json = Look(c.azimuth, c.elevation);
        const MapLook look = ReadMapLook(ContentValue(json, "maps/Test.json", "look"));
        const Vector3& sun = look.scene.towardSun;
        EXPECT_NEAR(sun.x, c.towardSun.x, 1e-4f) << c.azimuth << " " << c.elevation;
        EXPECT_NEAR(sun.y, c.towardSun.y, 1e-4f) << c.azimuth << " " << c.elevation;
        EXPECT_NEAR(sun.z, c.towardSun.z, 1e-4f) << c.azimuth << " " << c.elevation;
    }
}

TEST(MapLookLoader, ReadsEveryColourAndSetting) {
    const nlohmann::json json = Look(0, 90);
    const MapLook look = ReadMapLook(ContentValue(json, "maps/Test.json", "look"));
    // Each pair of hex digits becomes a fraction of 255: the street's red, 3E, is 62 / 255, about
    // 0.243.
    EXPECT_NEAR(look.street.r, 0x3E / 255.0f, 1e-4f);
    EXPECT_NEAR(look.gem.r, 0xD3 / 255.0f, 1e-4f);
    EXPECT_NEAR(look.scene.roofColor.g, 0x90 / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(look.scene.shadowStrength, 0.4f);
    EXPECT_FLOAT_EQ(look.scene.hazeStart, 100);
    EXPECT_FLOAT_EQ(look.scene.hazeEnd, 500);
    EXPECT_FLOAT_EQ(look.scene.seeThroughOpacity, 0.3f);
}
} // namespace
