/*
 * Reads the colours, light and haze of a map's look from one JSON node. Flat colours go straight
 * into the MapLook, while what concerns light, haze and building details goes into its nested
 * scene. The sun's two angles become a direction vector, and the haze distances are checked
 * against each other. Numbers are held to fixed ranges as they are read.
 */
#include "game/content/MapLookLoader.h"

#include <cmath>
#include <numbers>

namespace {
// Below this the sun throws shadows across half the map.
constexpr float kLowestSun = 10;
// Upper limit for both haze distances.
constexpr float kFarthestHaze = 5000;

// Converts compass angles to a vector of length 1 pointing from the map to the sun. Azimuth 90 and
// elevation 30 give about (0.87, 0, -0.5): toward the right edge and, since up is -z, above the
// ground.
Vector3 TowardSun(const ContentValue& node) {
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    const float azimuth = node["azimuth"].Float(0, 360) * toRadians;
    const float elevation = node["elevation"].Float(kLowestSun, 90) * toRadians;
    // The map's top is +y, its right +x, up is -z.
    return {std::sin(azimuth) * std::cos(elevation), std::cos(azimuth) * std::cos(elevation),
            -std::sin(elevation)};
}

void ReadHaze(const ContentValue& node, Look& look) {
    node.AllowOnly({"color", "start", "end"});
    look.haze = node["color"].Colour();
    look.hazeStart = node["start"].Float(0, kFarthestHaze);
    look.hazeEnd = node["end"].Float(0, kFarthestHaze);
    // Equal distances are refused as well, so the haze has a depth greater than zero: 100 to 100
    // fails, 100 to 101 passes.
    if (look.hazeEnd <= look.hazeStart) {
        node["end"].Fail("the haze must end farther than it starts");
    }
}
} // namespace

MapLook ReadMapLook(const ContentValue& node) {
    node.AllowOnly({"sky",         "ground",
                    "outskirts",   "pavement",
                    "kerb",        "street",
                    "park",        "canopy",
                    "trunk",       "crown",
                    "gem",         "crown",
                    "gem",         "windows",
                    "roofs",       "markings",
                    "sun",         "skyLight",
                    "groundLight", "shadowStrength",
                    "haze",        "seeThroughOpacity"});
    MapLook look;
    look.sky = node["sky"].Colour();
    look.ground = node["ground"].Colour();
    look.outskirts = node["outskirts"].Colour();
    look.pavement = node["pavement"].Colour();
    look.kerb = node["kerb"].Colour();
    look.street = node["street"].Colour();
    look.park = node["park"].Colour();
    look.canopy = node["canopy"].Colour();
    look.trunk = node["trunk"].Colour();
    look.crown = node["crown"].Colour();
    look.gem = node["gem"].Colour();
    // A reference, so the assignments below write into look itself and not into a copy.
    Look& scene = look.scene;
    scene.windowColor = node["windows"].Colour();
    scene.roofColor = node["roofs"].Colour();
    scene.markingColor = node["markings"].Colour();
    const ContentValue sun = node["sun"];
    // The nested sun node needs its own list of keys, since the list above covers only the keys of
    // the look.
    sun.AllowOnly({"azimuth", "elevation", "color"});
    scene.towardSun = TowardSun(sun);
    scene.sunColor = sun["color"].Colour();
    scene.skyAmbient = node["skyLight"].Colour();
    scene.groundAmbient = node["groundLight"].Colour();
    scene.shadowStrength = node["shadowStrength"].Float(0, 1);
    ReadHaze(node["haze"], scene);
    // Fainter and the player loses the building; firmer and it hides the player again.
    scene.seeThroughOpacity = node["seeThroughOpacity"].Float(0.05f, 0.9f);
    return look;
}
