#include "game/content/UiSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

#include "game/content/RankMedal.h"
#include "platform/ui/SpriteLibrary.h"

namespace {
// Signed distance to the shape's edge in picture units (negative inside); the picture
// spans [0, width] × [0, height] with y downward.
using Shape = std::function<float(float x, float y)>;

struct Picture {
    int width;
    int height;
    Shape shape;
    int border = 0; // kept unstretched by a sliced image
};

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float RoundBox(float x, float y, float cx, float cy, float halfW, float halfH, float r) {
    const float qx = std::abs(x - cx) - halfW + r, qy = std::abs(y - cy) - halfH + r;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Union(float a, float b) {
    return std::min(a, b);
}

float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}

// Inside the triangle a-b-c, as a distance (exact enough for edges of a small icon).
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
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

// A badge's pointer, its tip at the bottom, toward the leader below it.
float Pointer(float x, float y) {
    return Triangle(x, y, 4, 4, 60, 4, 32, 44);
}

// The screen-edge arrow: a round head with its point upward, turned toward its leader.
float EdgeArrow(float x, float y) {
    return Union(Circle(x, y, 64, 66, 40), Triangle(x, y, 96, 44, 32, 44, 64, 2));
}

// A phone shaking: its body with a wave either side.
float Phone(float x, float y) {
    return Cut(RoundBox(x, y, 32, 32, 12, 22, 4), RoundBox(x, y, 32, 30, 8, 15, 1));
}

float Vibrate(float x, float y) {
    float shape = Phone(x, y);
    for (const float side : {-1.0f, 1.0f})
        shape = Union(shape, RoundBox(x, y, 32 + side * 19, 32, 1.5f, 10, 1.5f));
    for (const float side : {-1.0f, 1.0f})
        shape = Union(shape, RoundBox(x, y, 32 + side * 25, 32, 1.5f, 6, 1.5f));
    return shape;
}

// A stroke from corner to corner across an icon, cut clear of what lies under it: "off".
float StruckThrough(float shape, float x, float y) {
    const float ex = 40, ey = -44;
    const float length = std::hypot(ex, ey);
    const float along = ((x - 12) * ex + (y - 54) * ey) / length;
    const float across = std::abs((x - 12) * ey - (y - 54) * ex) / length;
    const float ends = std::max(-along, along - length);
    return Union(Cut(shape, std::max(across - 5.5f, ends)), std::max(across - 2.5f, ends));
}

// The phone still, struck through.
float VibrateOff(float x, float y) {
    return StruckThrough(Phone(x, y), x, y);
}

// A loudspeaker's box and cone.
float Speaker(float x, float y) {
    return Union(RoundBox(x, y, 17, 32, 6, 8, 1.5f), Triangle(x, y, 18, 32, 34, 14, 34, 50));
}

float SpeakerOn(float x, float y) {
    float shape = Speaker(x, y);
    for (const float radius : {10.0f, 18.0f}) {
        const float ring = std::abs(Circle(x, y, 34, 32, radius)) - 2;
        shape = Union(shape, std::max(ring, 40 - x + (radius - 10) * 0.2f));
    }
    return shape;
}

float SpeakerOff(float x, float y) {
    return StruckThrough(Speaker(x, y), x, y);
}

// Two quavers joined by a beam.
float Notes(float x, float y) {
    float shape = Union(Circle(x, y, 20, 48, 7), Circle(x, y, 44, 44, 7));
    shape = Union(shape, RoundBox(x, y, 25.5f, 31, 1.5f, 17, 1));
    shape = Union(shape, RoundBox(x, y, 49.5f, 27, 1.5f, 17, 1));
    return Union(shape, Triangle(x, y, 24, 12, 51, 8, 51, 16));
}

float NotesOff(float x, float y) {
    return StruckThrough(Notes(x, y), x, y);
}

// Twelve wedges from the middle: the shine behind something just won.
float Rays(float x, float y) {
    const float dx = x - 64, dy = y - 64;
    const float r = std::hypot(dx, dy);
    const float sector = 2 * std::numbers::pi_v<float> / 12;
    const float within = std::fmod(std::atan2(dy, dx) + 2 * std::numbers::pi_v<float>, sector) - sector / 2;
    return std::max((std::abs(within) - sector / 4) * r, r - 62);
}

// A ring with a quarter missing: turned, it reads as "working".
float Spinner(float x, float y) {
    const float dx = x - 32, dy = y - 32;
    const float r = std::hypot(dx, dy);
    const float ring = std::abs(r - 25) - 5;
    const float gap = std::numbers::pi_v<float> / 4 - std::abs(std::atan2(dy, dx));
    return gap > 0 ? std::max(ring, gap * r) : ring;
}

// Distance to the segment a-b, less its half thickness: a stroke with round ends.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float halfThickness) {
    const float ex = bx - ax, ey = by - ay;
    const float t = std::clamp(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    return std::hypot(x - ax - t * ex, y - ay - t * ey) - halfThickness;
}

// A regular polygon of `sides` around (cx, cy), its corners rounded by `round`; one corner
// points up when `pointUp`, else an edge lies on top.
float Polygon(float x, float y, float cx, float cy, int sides, float inradius, float round, bool pointUp) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    const float start = pointUp ? step / 2 : 0;
    float d = -1e9f;
    for (int i = 0; i < sides; ++i) {
        const float a = start + step * static_cast<float>(i) - std::numbers::pi_v<float> / 2;
        d = std::max(d, (x - cx) * std::cos(a) + (y - cy) * std::sin(a) - (inradius - round));
    }
    return d - round;
}

float Gear(float x, float y) {
    float gear = Circle(x, y, 32, 32, 20);
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        const float c = std::cos(a), s = std::sin(a);
        const float u = (x - 32) * c + (y - 32) * s, v = -(x - 32) * s + (y - 32) * c;
        gear = Union(gear, RoundBox(u, v, 0, 0, 6, 29, 2.5f));
    }
    return Cut(gear, Circle(x, y, 32, 32, 9));
}

float Lock(float x, float y) {
    const float body = RoundBox(x, y, 32, 42, 19, 15, 4);
    const float shackle = std::max(std::abs(Circle(x, y, 32, 26, 11)) - 4, y - 34);
    float lock = Union(body, shackle);
    lock = Cut(lock, Circle(x, y, 32, 39, 4.5f));
    return Cut(lock, RoundBox(x, y, 32, 47, 2, 6, 1));
}

// A chevron pointing right.
float Arrow(float x, float y) {
    return Union(Stroke(x, y, 24, 12, 42, 32, 6.5f), Stroke(x, y, 42, 32, 24, 52, 6.5f));
}

// A screen with a play mark: a video to watch.
float Video(float x, float y) {
    return Cut(RoundBox(x, y, 32, 32, 28, 21, 7), Triangle(x, y, 26, 21, 44, 32, 26, 43));
}

float Pin(float x, float y) {
    const float pin = Union(Circle(x, y, 32, 24, 17), Triangle(x, y, 17, 30, 47, 30, 32, 60));
    return Cut(pin, Circle(x, y, 32, 24, 6.5f));
}

float Pencil(float x, float y) {
    const float shaft = Stroke(x, y, 24, 40, 46, 18, 7);
    const float tip = Triangle(x, y, 12, 52, 16, 38, 26, 48);
    return Union(Cut(shaft, Stroke(x, y, 16, 48, 22, 42, 9)), tip);
}

// A medal on two ribbon tails; its tier gives the outline, its step (1 to 3) the chevrons
// cut into it. Drawn at 128 × 128.
float MedalBody(float x, float y, int tier) {
    constexpr float cx = 64, cy = 78;
    switch (tier) {
    case 0:
        return Circle(x, y, cx, cy, 44);
    case 1:
        return Polygon(x, y, cx, cy, 8, 43, 6, false);
    case 2: {
        const float square = Polygon(x, y, cx, cy, 4, 36, 4, false);
        return Union(square, Polygon(x, y, cx, cy, 4, 36, 4, true));
    }
    case 3:
        return Polygon(x, y, cx, cy, 4, 33, 5, true);
    default:
        return Polygon(x, y, cx, cy, 6, 42, 6, true);
    }
}

float Medal(float x, float y, int tier, int step) {
    constexpr float cx = 64, cy = 78;
    const float body = MedalBody(x, y, tier);
    const float tails = Union(Stroke(x, y, 44, 6, 58, 40, 11), Stroke(x, y, 84, 6, 70, 40, 11));
    float medal = Union(Cut(tails, body - 5), body);
    // An inner outline, set in from the edge.
    medal = Cut(medal, std::max(std::abs(body + 9) - 2.5f, body));
    const float spacing = 13;
    const float top = cy - spacing * static_cast<float>(step - 1) / 2;
    for (int i = 0; i < step; ++i) {
        const float my = top + spacing * static_cast<float>(i);
        const float chevron =
            Union(Stroke(x, y, cx - 15, my + 7, cx, my - 6, 4), Stroke(x, y, cx, my - 6, cx + 15, my + 7, 4));
        medal = Cut(medal, chevron);
    }
    return medal;
}

// A five-pointed star, a point upward: folded into one point's half, a point is inside
// below the edge from the point's tip to the notch beside it.
float Star(float x, float y, float outer, float inner) {
    const float sector = 2 * std::numbers::pi_v<float> / 5;
    const float dx = x - 32, dy = y - 34;
    const float r = std::hypot(dx, dy);
    const float turned = std::fmod(std::atan2(dx, -dy) + 2 * std::numbers::pi_v<float>, sector);
    const float folded = std::min(turned, sector - turned);
    const float px = r * std::sin(folded), py = r * std::cos(folded);
    const float qx = inner * std::sin(sector / 2), qy = inner * std::cos(sector / 2);
    const float ex = qx, ey = qy - outer;
    return (ex * (py - outer) - ey * px) / std::hypot(ex, ey);
}

float Heart(float x, float y) {
    const float lobes = Union(Circle(x, y, 21, 24, 13), Circle(x, y, 43, 24, 13));
    return Union(lobes, Triangle(x, y, 9.5f, 30, 54.5f, 30, 32, 57));
}

// The teams' marks, each readable by its outline alone at the size of a ranking row's icon.
const std::vector<std::pair<std::string, Shape>>& Marks() {
    static const std::vector<std::pair<std::string, Shape>> marks{
        {"circle", [](float x, float y) { return Circle(x, y, 32, 32, 24); }},
        {"square", [](float x, float y) { return RoundBox(x, y, 32, 32, 21, 21, 3); }},
        {"triangle", [](float x, float y) { return Polygon(x, y, 32, 40, 3, 16, 2, true); }},
        {"diamond", [](float x, float y) { return Polygon(x, y, 32, 32, 4, 19, 2, true); }},
        {"star", [](float x, float y) { return Star(x, y, 30, 13); }},
        {"plus",
         [](float x, float y) {
             return Union(RoundBox(x, y, 32, 32, 25, 8, 2), RoundBox(x, y, 32, 32, 8, 25, 2));
         }},
        {"cross",
         [](float x, float y) {
             return Union(Stroke(x, y, 13, 13, 51, 51, 7), Stroke(x, y, 51, 13, 13, 51, 7));
         }},
        {"ring", [](float x, float y) { return std::abs(Circle(x, y, 32, 32, 19)) - 6; }},
        {"heart", Heart},
        {"crescent",
         [](float x, float y) { return Cut(Circle(x, y, 30, 32, 25), Circle(x, y, 43, 26, 20)); }},
    };
    return marks;
}

void AddMarks(std::map<std::string, Picture>& pictures) {
    for (const auto& [shape, outline] : Marks())
        pictures.emplace(UiSprites::MarkName(shape), Picture{64, 64, outline});
}

void AddMedals(std::map<std::string, Picture>& pictures) {
    for (size_t tier = 0; tier < RankMedal::Tiers.size(); ++tier)
        for (int step = 1; step <= RankMedal::StepsPerTier; ++step)
            pictures.emplace(UiSprites::MedalName(RankMedal::Tiers[tier], step),
                             Picture{128, 128, [tier, step](float x, float y) {
                                         return Medal(x, y, static_cast<int>(tier), step);
                                     }});
}

const std::map<std::string, Picture>& Pictures() {
    static const std::map<std::string, Picture> pictures = [] {
        std::map<std::string, Picture> drawn{
            {"round", {96, 96, [](float x, float y) { return RoundBox(x, y, 48, 48, 48, 48, 22); }}},
            {"pill", {192, 64, [](float x, float y) { return RoundBox(x, y, 96, 32, 96, 32, 32); }}},
            {"circle", {64, 64, [](float x, float y) { return Circle(x, y, 32, 32, 31); }}},
            {"person", {64, 64, Person}},
            {"skull", {64, 64, Skull}},
            {"crown", {64, 64, Crown}},
            {"hand", {64, 64, Hand}},
            {"rays", {128, 128, Rays}},
            {"spinner", {64, 64, Spinner}},
            {"pointer", {64, 48, Pointer}},
            {"edgearrow", {128, 128, EdgeArrow}},
            {"vibrate", {64, 64, Vibrate}},
            {"vibrateoff", {64, 64, VibrateOff}},
            {"sound", {64, 64, SpeakerOn}},
            {"soundoff", {64, 64, SpeakerOff}},
            {"music", {64, 64, Notes}},
            {"musicoff", {64, 64, NotesOff}},
            {"gear", {64, 64, Gear}},
            {"lock", {64, 64, Lock}},
            {"arrow", {64, 64, Arrow}},
            {"video", {64, 64, Video}},
            {"pin", {64, 64, Pin}},
            {"pencil", {64, 64, Pencil}},
            // The ring round a text field that has the focus, drawn at the field's shape.
            {"field-ring",
             {350, 63,
              [](float x, float y) {
                  return std::abs(RoundBox(x, y, 175, 31.5f, 175, 31.5f, 31.5f) + 2) - 2;
              }}},
            // Long bars: the ends stay round when stretched to about eight times their height.
            {"bar", {256, 32, [](float x, float y) { return RoundBox(x, y, 128, 16, 128, 16, 16); }}},
            // A pop-up's panel, and the band across its top, drawn at the size they show.
            {"panel", {240, 300, [](float x, float y) { return RoundBox(x, y, 120, 150, 120, 150, 16); }}},
            {"panel-top",
             {240, 52,
              [](float x, float y) { return std::max(RoundBox(x, y, 120, 40, 120, 40, 16), y - 52); }}},
            // A panel of any size: drawn sliced, its corners keep their radius of 56 units.
            {"sheet", {128, 128, [](float x, float y) { return RoundBox(x, y, 64, 64, 64, 64, 56); }, 60}},
        };
        AddMedals(drawn);
        AddMarks(drawn);
        return drawn;
    }();
    return pictures;
}

std::vector<std::uint8_t> Draw(const Picture& picture) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(picture.width * picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const float d = picture.shape(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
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
    const Picture& picture = found->second;
    return SpriteLibrary::Add(libraryName, picture.width, picture.height, Draw(picture), picture.border);
}

std::string MedalName(std::string_view tier, int step) {
    return "medal-" + std::string(tier) + "-" + std::to_string(step);
}

std::vector<std::string> MarkShapes() {
    std::vector<std::string> shapes;
    for (const auto& mark : Marks())
        shapes.push_back(mark.first);
    return shapes;
}

std::string MarkName(std::string_view shape) {
    return "mark-" + std::string(shape);
}
} // namespace UiSprites
