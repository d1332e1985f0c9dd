/*
 * Builds the home canvas in code: a pill-shaped Play button over its shadow, with a localised
 * label that has a shadow of its own. Children are created from back to front, because later ones
 * draw over earlier ones. Pressing the button starts the game through GameManager.
 */
#include "game/progress/HomeScreenBuilder.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/ui/UiSprites.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// In the lower part of the 1242×2208 reference screen, clear of the crowd in the middle
// and within reach of a thumb; the pill's own proportions (3:1) keep its ends round.
const Vector2 kButtonAnchor{0.5f, 0.2f};
const Vector2 kButtonSize{720, 240};
// Lets the darker pill show 18 units below the button, like an edge.
const Vector2 kButtonShadowOffset{0, -18};
const Vector2 kTextShadowOffset{6, -8};
constexpr int kLabelSize = 120;
constexpr int kSortingOrder = 10;

const Color kButtonColor{1.0f, 0.74f, 0.16f, 1};
const Color kButtonShadowColor{0.78f, 0.45f, 0.06f, 1};
const Color kLabelColor{1, 1, 1, 1};
const Color kLabelShadowColor{0.55f, 0.28f, 0.02f, 0.9f};

// Both anchors are the same point, so the size delta is the object's real size and the position is
// an offset from that point. On the reference screen the button's anchor is about 442 units from
// the bottom.
RectTransform& Place(GameObject& object, const Vector2& anchor, const Vector2& position,
                     const Vector2& size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

Image& AddPill(GameObject& object, const Color& color) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(UiSprites::Get("pill"));
    image->SetColor(color);
    return *image;
}

void AddLabel(Transform& button, const std::string& name, const Vector2& offset, const Color& color) {
    GameObject* object = GameObject::Create(name, &button);
    auto* rect = object->AddComponent<RectTransform>();
    // Stretched over the whole button with no size difference, so the offset alone moves the text
    // off centre.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition(offset);
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(kLabelSize);
    text->SetAlignment(Text::Alignment::MiddleCenter);
    text->SetColor(color);
    object->AddComponent<LocalizedText>()->SetKey("_PLAY");
}
} // namespace

GameObject& HomeScreenBuilder::Build() {
    GameObject* root = GameObject::Create("HomeCanvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<CanvasScaler>();

    GameObject* shadow = GameObject::Create("PlayButtonShadow", &root->transform());
    Place(*shadow, kButtonAnchor, kButtonShadowOffset, kButtonSize);
    // The shadow sticks out below the button and must not catch presses meant for what lies behind
    // it.
    AddPill(*shadow, kButtonShadowColor).SetRaycastTarget(false);

    GameObject* play = GameObject::Create(PlayButtonName, &root->transform());
    Place(*play, kButtonAnchor, {0, 0}, kButtonSize);
    // This pill keeps its raycast target, as the Button needs a graphic that receives the press.
    AddPill(*play, kButtonColor);
    play->AddComponent<Button>()->onClick.AddListener([] { GameManager::Get().GameStart(); });
    // The shadow first, so that the label draws over it.
    AddLabel(play->transform(), "PlayButtonTextShadow", kTextShadowOffset, kLabelShadowColor);
    AddLabel(play->transform(), "PlayButtonText", {0, 0}, kLabelColor);
    return *root;
}
