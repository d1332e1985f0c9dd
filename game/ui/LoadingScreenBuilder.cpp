/*
 * Puts together the loading cover as a canvas of its own: a full backdrop on the root object and a
 * spinner as its child, drawn over it. Neither picture is a raycast target, and the caller gets
 * the root to show, hide or keep.
 */
#include "game/ui/LoadingScreenBuilder.h"

#include "game/content/UiSprites.h"
#include "game/presentation/Rotate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
// Over the home screen and the match screens.
constexpr int kSortingOrder = 100;
const Color kBackdrop{0.07f, 0.08f, 0.12f, 1};
// Tints the spinner's sprite.
const Color kSpinnerColor{1.0f, 0.78f, 0.23f, 1};
const Vector2 kSpinnerSize{180, 180};
constexpr float kTurnsPerSecond = 1.2f;

Image& AddImage(GameObject& object, const Color& color) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    // Both pictures are display only, so neither takes part in pointer hits.
    image->SetRaycastTarget(false);
    return *image;
}
} // namespace

GameObject& LoadingScreenBuilder::Build() {
    GameObject* root = GameObject::Create("LoadingScreen");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<CanvasScaler>()->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    AddImage(*root, kBackdrop);

    GameObject* spinner = GameObject::Create("Spinner", &root->transform());
    spinner->AddComponent<RectTransform>()->SetSizeDelta(kSpinnerSize);
    AddImage(*spinner, kSpinnerColor).SetSprite(UiSprites::Get("spinner"));
    // Clockwise on screen: canvas units have y upward.
    spinner->AddComponent<Rotate>()->eulerAngles = {0, 0, -360 * kTurnsPerSecond};
    return *root;
}
