/*
 * Computes small white pictures from signed-distance formulas and hands them out by name. Union
 * and Cut combine simple shapes into figures, Draw turns the distances into alpha, and Get stores
 * the result in the sprite library under a "ui/" name, where later calls find it. A new picture
 * needs a shape and an entry in Pictures.
 */
#include "game/ui/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "platform/ui/SpriteLibrary.h"

namespace {
// Signed distance to the shape's edge in picture units (negative inside); the picture
// spans [0, width] × [0, height] with y downward.
using Shape = std::function<float(float x, float y)>;

struct Picture {
    int width;
    int height;
    Shape shape;
};

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Measures to a box smaller by r, then takes r off again to round the corners. With half sizes 48
// and r 22 about (48, 48), the corner (0, 0) gives qx = qy = 22 and 31.1 - 22 = 9.1, so it lies
// outside. r must not exceed either half size.
float RoundBox(float x, float y, float cx, float cy, float halfW, float halfH, float r) {
    const float qx = std::abs(x - cx) - halfW + r, qy = std::abs(y - cy) - halfH + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Union(float a, float b) {
    return std::min(a, b);
}

// Negating the hole swaps its inside and outside, so the maximum is negative only within the shape
// and outside the hole.
float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}

// Inside the triangle a-b-c, as a distance (exact enough for edges of a small icon).
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // Distance to the line through p and q, negative on one side of its direction; the maximum
    // below is negative only where all three edges are.
    const auto edge = [&](float px, float py, float qx, float qy) {
        const float ex = qx - px, ey = qy - py;
        return ((x - px) * ey - (y - py) * ex) / std::hypot(ex, ey);
    };
    return std::max({edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)});
}

float Person(float x, float y) {
    const float head = Circle(x, y, 32, 18, 12);
    const float body = RoundBox(x, y, 32, 50, 20, 16, 14);
    return Union(head, Cut(body, Circle(x, y, 32, 18, 16)));
}

float Skull(float x, float y) {
    const float dome = Circle(x, y, 32, 27, 22);
    const float jaw = RoundBox(x, y, 32, 48, 13, 10, 4);
    float skull = Union(dome, jaw);
    skull = Cut(skull, Circle(x, y, 23, 29, 6.5f));
    skull = Cut(skull, Circle(x, y, 41, 29, 6.5f));
    skull = Cut(skull, Triangle(x, y, 32, 36, 28, 43, 36, 43));
    for (const float tooth : {27.0f, 37.0f})
        skull = Cut(skull, RoundBox(x, y, tooth, 55, 1.2f, 5, 1));
    return skull;
}

float Crown(float x, float y) {
    const float band = RoundBox(x, y, 32, 48, 24, 6, 2);
    // The corners run lower left, tip, lower right, an order for which Triangle is negative
    // inside.
    float points = Triangle(x, y, 8, 42, 14, 14, 24, 42);
    points = Union(points, Triangle(x, y, 20, 42, 32, 10, 44, 42));
    points = Union(points, Triangle(x, y, 40, 42, 50, 14, 56, 42));
    float crown = Union(band, points);
    for (const float cx : {14.0f, 32.0f, 50.0f})
        crown = Union(crown, Circle(x, y, cx, cx == 32.0f ? 9 : 13, 4));
    return crown;
}

float Hand(float x, float y) {
    const float finger = RoundBox(x, y, 28, 22, 6, 18, 6);
    const float palm = RoundBox(x, y, 34, 46, 16, 14, 8);
    const float thumb = RoundBox(x, y, 16, 42, 5, 10, 5);
    return Union(Union(finger, palm), thumb);
}

// Twelve wedges from the middle: the shine behind something just won.
float Rays(float x, float y) {
    const float dx = x - 64, dy = y - 64;
    const float r = std::hypot(dx, dy);
    const float sector = 2 * std::numbers::pi_v<float> / 12;
    // atan2 can be negative and fmod would keep the sign, so a full turn is added first. The
    // result is the angle from the middle of a 30-degree sector, -15 to 15.
    const float within = std::fmod(std::atan2(dy, dx) + 2 * std::numbers::pi_v<float>, sector) - sector / 2;
    // The lit part reaches 7.5 degrees either side of the sector's middle. Multiplying by r turns
    // the angle into an arc length in picture units, and r - 62 ends the rays at radius 62.
    return std::max((std::abs(within) - sector / 4) * r, r - 62);
}

// A ring with a quarter missing: turned, it reads as "working".
float Spinner(float x, float y) {
    const float dx = x - 32, dy = y - 32;
    const float r = std::hypot(dx, dy);
    const float ring = std::abs(r - 25) - 5;
    // Positive within 45 degrees either side of the right-hand direction, where the missing
    // quarter is.
    const float gap = std::numbers::pi_v<float> / 4 - std::abs(std::atan2(dy, dx));
    return gap > 0 ? std::max(ring, gap * r) : ring;
}

const std::map<std::string, Picture>& Pictures() {
    static const std::map<std::string, Picture> pictures{
        {"round", {96, 96, [](float x, float y) { return RoundBox(x, y, 48, 48, 48, 48, 22); }}},
        {"pill", {192, 64, [](float x, float y) { return RoundBox(x, y, 96, 32, 96, 32, 32); }}},
        {"circle", {64, 64, [](float x, float y) { return Circle(x, y, 32, 32, 31); }}},
        {"person", {64, 64, Person}},
        {"skull", {64, 64, Skull}},
        {"crown", {64, 64, Crown}},
        {"hand", {64, 64, Hand}},
        {"rays", {128, 128, Rays}},
        {"spinner", {64, 64, Spinner}},
    };
    return pictures;
}

std::vector<std::uint8_t> Draw(const Picture& picture) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(picture.width * picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const float d = picture.shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge is blended over one pixel: d of -0.5 or less is opaque, 0 gives alpha 128,
            // 0.5 or more is clear.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            std::uint8_t* pixel = &rgba[static_cast<size_t>(y * picture.width + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    return rgba;
}
} // namespace

namespace UiSprites {
bool Has(const std::string& name) {
    return Pictures().count(name) > 0;
}

std::shared_ptr<const Sprite> Get(const std::string& name) {
    const auto found = Pictures().find(name);
    if (found == Pictures().end())
        return nullptr;
    const std::string libraryName = "ui/" + name;
    if (auto drawn = SpriteLibrary::Find(libraryName))
        return drawn;
    return SpriteLibrary::Add(libraryName, found->second.width, found->second.height, Draw(found->second));
}
} // namespace UiSprites
