/*
 * Puts a whole scene together in code: the city, crowd, camera and canvas each have a builder,
 * which returns only what something else has to move later. The map is the xy plane and up is -z.
 * Objects of a kind share one Material, and a single body's colour is laid over it in its
 * renderer. DemoScene::Build runs the builders, then gives the leader and the bar, with a burst
 * and a floating text made there, to a DemoEffects component; the walking units go to a DemoCrowd.
 */
#include "app/DemoScene.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "app/DemoCrowd.h"
#include "app/DemoEffects.h"
#include "platform/anim/MeshAnimator.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/WorldText.h"
#include "platform/input/Joystick.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"

namespace {
// Indexed by team number 0 to 8 in BuildCrowd, whose test team < 9 has to match the nine entries
// here.
const Color kTeamColors[] = {{0.93f, 0.27f, 0.27f}, {0.25f, 0.55f, 0.95f}, {0.98f, 0.80f, 0.20f},
                             {0.35f, 0.80f, 0.40f}, {0.70f, 0.40f, 0.90f}, {0.98f, 0.55f, 0.20f},
                             {0.20f, 0.80f, 0.80f}, {0.95f, 0.45f, 0.70f}, {0.55f, 0.35f, 0.20f}};
const Color kNeutral{0.62f, 0.62f, 0.64f};
const Color kPlayer{1.0f, 1.0f, 1.0f};

// Position and scale are local, so under a parent they count in its space. The material arrives by
// value and is moved on to the renderer, so a caller keeps its own reference and can give the same
// material to the next object.
GameObject* Make(const char* name, MeshKind mesh, std::shared_ptr<Material> material, const Vector3& position,
                 const Vector3& scale, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    object->AddComponent<MeshRenderer>(mesh, std::move(material));
    return object;
}

// Colours one object without touching its Material, which the bodies share: a change there would
// recolour them all. The block is read first and written back whole, to keep what the renderer
// already has in it.
void Tint(GameObject& object, const Color& color) {
    MeshRenderer& renderer = object.RequireComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetColor(color);
    renderer.SetPropertyBlock(block);
}

// A unit as the game's template will make one: a root that runs along +y, its body node
// turned onto the map, the animator on the body.
GameObject* MakeUnit(const std::shared_ptr<Material>& bodyMaterial, const Color& color, int animation) {
    GameObject* unit = GameObject::Create("Unit");
    GameObject* body =
        Make("Body", MeshKind::UnitBody, bodyMaterial, {0, 0, 0}, {1, 1, 1}, &unit->transform());
    // Brings the body's own y to -z, which is up from the map. The turn sits on the child because
    // DemoCrowd overwrites the root's rotation each frame.
    body->transform().SetLocalRotation(Quaternion::Euler(-90, 0, 0));
    body->RequireComponent<MeshRenderer>().shadow = ShadowShape::Blob;
    Tint(*body, color);
    auto* animator = body->AddComponent<MeshAnimator>();
    animator->defaultAnimation = animation;
    return unit;
}

void BuildCity(const std::shared_ptr<Material>& transparent) {
    auto ground = std::make_shared<Material>(Color{0.42f, 0.55f, 0.38f});
    Make("Ground", MeshKind::Quad, ground, {0, 0, 0}, {400, 400, 1});
    auto street = std::make_shared<Material>(Color{0.36f, 0.36f, 0.39f});
    Make("Plaza", MeshKind::Cylinder, street, {0, 0, 0}, {76, 76, 0.02f});
    auto walls = std::make_shared<Material>(Color{0.86f, 0.84f, 0.80f}, false, Shading::Building);
    int built = 0;
    // The grid has 17 x 17 cells and fills column by column. The clear middle takes 37 of the 289,
    // which leaves 252, so the 200th building stands in column gx = 5 and the later columns stay
    // empty.
    for (int gx = -8; gx <= 8 && built < DemoScene::kBuildings; ++gx)
        for (int gy = -8; gy <= 8 && built < DemoScene::kBuildings; ++gy) {
            const float x = static_cast<float>(gx) * 13, y = static_cast<float>(gy) * 13;
            // Keeps the middle free for the crowd, whose outermost ring has radius 38.8. A cell 3
            // by 1 steps out is 41.1 away and skipped; one 3 by 2 steps out is 46.9 away and built
            // on.
            if (std::hypot(x, y) < 44)
                continue;
            const float height = 5 + static_cast<float>((gx * 7 + gy * 13 + 100) % 9) * 1.6f;
            const float width = 7 + static_cast<float>((gx * 3 + gy * 5 + 50) % 4);
            Make("Building", MeshKind::Box, walls, {x, y, -height / 2}, {width, width * 0.9f, height})
                ->RequireComponent<MeshRenderer>()
                .shadow = ShadowShape::Projected;
            ++built;
        }
    // One building between camera and crowd wears the shared see-through material.
    Make("Occluder", MeshKind::Box, transparent, {4, -8, -7}, {8, 4, 14})
        ->RequireComponent<MeshRenderer>()
        .shadow = ShadowShape::Projected;
}

// The leader is made like any unit but stays out of the walkers, so DemoCrowd leaves it alone; its
// transform is returned for DemoEffects.
Transform* BuildCrowd() {
    auto bodies = std::make_shared<Material>(Color{1, 1, 1});
    auto* crowd = GameObject::Create("Crowd")->AddComponent<DemoCrowd>();
    auto hats = std::make_shared<Material>(Color{0.15f, 0.15f, 0.18f});
    for (int i = 0; i < DemoScene::kUnits; ++i) {
        // Of every twelve units nine wear a team colour and three are neutral: 1125 and 375 of the
        // 1500.
        const int team = i % 12;
        const Color color = team < 9 ? kTeamColors[team] : kNeutral;
        const int animation =
            team < 9 ? MeshAnimator::kRun : (i % 5 == 0 ? MeshAnimator::kIdle : MeshAnimator::kWalk);
        GameObject* unit = MakeUnit(bodies, color, animation);
        if (i % 10 == 3) {
            // An own-model skin part: a hat on the body, so it bobs with it.
            Transform& body = *unit->transform().GetChild(0);
            GameObject* hat = Make("Hat", MeshKind::Cone, hats, {0, 1.85f, 0}, {0.45f, 0.45f, 0.4f}, &body);
            // Undoes the body's quarter turn, so the cone stands in the map's axes, as the crown
            // does on the unturned root.
            hat->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
        }
        // i % 30 picks the ring and i / 30 the place on it, which puts 50 evenly spaced units on
        // each ring. Unit 95 is on ring 5, at radius 4 + 5 * 1.2 = 10, in place 3 of 50, at about
        // 0.38 radians. As 30 is even, the units of a ring are all odd or all even and so go the
        // same way round.
        const float ring = static_cast<float>(i % 30);
        crowd->walkers.push_back({&unit->transform(), 4 + ring * 1.2f,
                                  2 * std::numbers::pi_v<float> * static_cast<float>(i / 30) / 50.0f,
                                  (i % 2 ? 3.0f : -3.0f) * (team < 9 ? 1.6f : 1.0f)});
    }
    GameObject* leader = MakeUnit(bodies, kPlayer, MeshAnimator::kRun);
    leader->SetName("Leader");
    leader->transform().SetLocalScale({1.6f, 1.6f, 1.6f});
    auto gold = std::make_shared<Material>(Color{1.0f, 0.82f, 0.15f});
    // A child of the root, not of the body, so its height is in z; the leader's scale makes the
    // 2.1 into 3.36.
    Make("Crown", MeshKind::Cylinder, gold, {0, 0, -2.1f}, {0.5f, 0.5f, 0.25f}, &leader->transform())
        ->RequireComponent<MeshRenderer>()
        .shadow = ShadowShape::Blob;
    return &leader->transform();
}

void BuildCamera() {
    GameObject* rig = GameObject::Create("CameraRig");
    GameObject* cameraObject = GameObject::Create("Main Camera", &rig->transform());
    cameraObject->SetTag(Tag::MainCamera);
    // The zoomed-out pose of the game's rig.
    cameraObject->transform().SetLocalPosition({0, -30, -36});
    // From 36 above the map, a tilt of 40 degrees meets the ground 36 * tan 40, about 30, further
    // on. That is how far back the camera stands, so it looks at the origin; change one and the
    // others have to follow.
    cameraObject->transform().SetLocalRotation(Quaternion::Euler(-40, 0, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 80;
    camera->backgroundColor = {0.55f, 0.75f, 0.92f};
}

GameObject* UiObject(const char* name, Transform& parent, const Vector2& anchorMin, const Vector2& anchorMax,
                     const Vector2& position, const Vector2& size) {
    GameObject* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

Text* AddText(GameObject& object, const char* text, int size, Text::Alignment alignment) {
    auto* label = object.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    return label;
}

std::shared_ptr<const Sprite> RoundBadge() {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The centre of pixels 0 to 63 is 31.5. Dividing by 32 makes d 1 at the rim and about
            // 1.39 in the corners, where green is still about 88, so the conversion to a byte
            // stays in range. Alpha cuts out the disc at d = 1.
            const float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f) / 32;
            std::uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = 255;
            p[1] = static_cast<std::uint8_t>(200 - 80 * d);
            p[2] = 40;
            p[3] = d < 1 ? 255 : 0;
        }
    return SpriteLibrary::Add("demo/badge", kSize, kSize, std::move(rgba));
}

Image* BuildCanvas() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    Transform& canvas = root->transform();

    GameObject* top = UiObject("Top", canvas, {0, 1}, {1, 1}, {0, -110}, {-60, 160});
    top->AddComponent<Image>()->SetColor({0.08f, 0.10f, 0.16f, 0.72f});
    // The two figures are plain text, not taken from kUnits and kBuildings, so a change there has
    // to be repeated here.
    AddText(*top, "<color=#FFD23F>1500</color> units  <color=#7FD7FF>200</color> buildings", 64,
            Text::Alignment::MiddleCenter);

    GameObject* names = UiObject("Names", canvas, {0, 1}, {1, 1}, {0, -250}, {-60, 90});
    names->AddComponent<CanvasGroup>()->alpha = 0.85f;
    AddText(*names, "Throngs  人群  군중", 60, Text::Alignment::MiddleCenter)->SetColor({1, 1, 1, 1});

    GameObject* badge = UiObject("Badge", canvas, {0, 0}, {0, 0}, {150, 150}, {180, 180});
    badge->AddComponent<Image>()->SetSprite(RoundBadge());

    GameObject* frame = UiObject("BarFrame", canvas, {0, 0}, {1, 0}, {130, 150}, {-520, 60});
    frame->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    GameObject* fill = UiObject("Bar", frame->transform(), {0, 0}, {1, 1}, {0, 0}, {-12, -12});
    auto* bar = fill->AddComponent<Image>();
    bar->SetColor({0.35f, 0.85f, 0.45f, 1});
    bar->SetType(Image::Type::Filled);

    GameObject::Create("Joystick", &canvas)->AddComponent<Joystick>()->MovementRange = 90;
    return bar;
}
} // namespace

void DemoScene::Build() {
    auto transparent = std::make_shared<Material>(Color{0.86f, 0.84f, 0.80f}, true, Shading::SeeThrough);
    BuildCity(transparent);
    Transform* leader = BuildCrowd();
    BuildCamera();
    Image* bar = BuildCanvas();

    // The component starts with null pointers, and Build sets all four before it returns.
    auto* effects = GameObject::Create("Effects")->AddComponent<DemoEffects>();
    effects->leader = leader;
    effects->bar = bar;
    auto* burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    burst->startColor = {1.0f, 0.85f, 0.2f, 1};
    burst->burstCount = 24;
    burst->startSize = 0.9f;
    effects->burst = burst;
    auto* text = GameObject::Create("FloatingText")->AddComponent<WorldText>();
    text->text = "+1";
    text->fontSize = 25;
    text->color = {1.0f, 0.9f, 0.3f, 1};
    effects->floatingText = text;
}
