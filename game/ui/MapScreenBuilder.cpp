#include "game/ui/MapScreenBuilder.h"

#include "game/content/ButtonStyle.h"
#include "game/content/UiSprites.h"
#include "game/presentation/BannerInset.h"
#include "game/presentation/OrientationRect.h"
#include "game/ui/MapUIManager.h"
#include "game/ui/UIMapSlot.h"
#include "platform/localisation/LocalizedText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {
constexpr int kSortingOrder = 20; // over the home screen
const Color kPanel{0.10f, 0.12f, 0.18f, 0.92f};
const Color kSlot{0.20f, 0.23f, 0.31f, 1};
const Vector2 kSlotSize{1000, 170};
// A wide screen is laid out on a canvas of these units, as the home screen is.
const Vector2 kLandscapeReference{2300, 1300};

void Stretch(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

RectTransform& Place(GameObject& object, const Vector2& anchor, const Vector2& position,
                     const Vector2& size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

Image& AddImage(GameObject& object, const char* sprite, const Color& color) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(UiSprites::Get(sprite));
    image->SetColor(color);
    // A picture with a border keeps its corners at their radius however far it stretches.
    if (image->sprite() && image->sprite()->border() > 0)
        image->SetType(Image::Type::Sliced);
    return *image;
}

Text& AddText(GameObject& parent, const char* name, int size, Text::Alignment alignment) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    Stretch(*object->AddComponent<RectTransform>());
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    text->SetColor(Color::white());
    text->SetRaycastTarget(false);
    return *text;
}

GameObject& AddPillButton(GameObject& parent, const char* name, const char* key, const Vector2& position,
                          const ButtonStyle& style) {
    GameObject* button = GameObject::Create(name, &parent.transform());
    Place(*button, {0.5f, 0}, position, {500, 170});
    AddImage(*button, "pill", style.fill);
    button->AddComponent<Button>();
    Text& label = AddText(*button, "Label", 80, Text::Alignment::MiddleCenter);
    label.SetColor(style.text.value_or(Color::white()));
    label.gameObject().AddComponent<LocalizedText>()->SetKey(key);
    return *button;
}

GameObject* BuildSlot() {
    GameObject* root = GameObject::Create("MapSlot");
    root->AddComponent<RectTransform>()->SetSizeDelta(kSlotSize);
    auto* slot = root->AddComponent<UIMapSlot>();
    GameObject* selection = GameObject::Create("SelectionPanel", &root->transform());
    Place(*selection, {0.5f, 0.5f}, {0, 0}, kSlotSize + Vector2{20, 20});
    slot->references.SelectionPanel = &AddImage(*selection, "sheet", Color::white());
    slot->references.SelectionPanel->SetRaycastTarget(false);
    AddImage(*root, "sheet", kSlot);
    root->AddComponent<Button>()->onClick.AddListener(*slot, [slot] { slot->SelectMap(); });
    GameObject* picture = GameObject::Create("Background", &root->transform());
    Place(*picture, {0, 0.5f}, {16, 0}, {150, 150});
    slot->references.Background = &AddImage(*picture, "round", Color::white());
    slot->references.Background->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Name", &root->transform());
    Place(*label, {1, 0.5f}, {-30, 0}, {760, 160});
    slot->references.NameText = &AddText(*label, "NameText", 80, Text::Alignment::MiddleLeft);
    return root;
}
} // namespace

MapUIManager& MapScreenBuilder::Build() {
    GameObject* canvas = GameObject::Create("MapCanvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    canvas->AddComponent<CanvasScaler>()->landscapeReferenceResolution = kLandscapeReference;
    auto* screen = canvas->AddComponent<MapUIManager>();
    MapUIManager::EditorReferences& r = screen->references;

    // The panel stands on the banner, over the lower part of a tall screen and the right half
    // of a wide one, inset from the edges so that its rounded corners show.
    GameObject* area = GameObject::Create("Maps", &canvas->transform());
    Stretch(*area->AddComponent<RectTransform>());
    area->AddComponent<BannerInset>();
    GameObject* container = GameObject::Create("Container", &area->transform());
    auto* containerRect = container->AddComponent<RectTransform>();
    auto* shapes = container->AddComponent<OrientationRect>();
    shapes->portrait = {{0, 0}, {1, 0.58f}, {0.5f, 0.5f}, {-32, -24}, std::nullopt};
    shapes->landscape = {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-32, -32}, std::nullopt};
    containerRect->SetAnchorMin(shapes->portrait.anchorMin);
    containerRect->SetAnchorMax(shapes->portrait.anchorMax);
    containerRect->SetSizeDelta(shapes->portrait.size);
    containerRect->SetAnchoredPosition({0, MapUIManager::HiddenY});
    AddImage(*container, "sheet", kPanel);
    r.Container = containerRect;
    r.Canvas = containerRect; // the slots fit the panel's width

    GameObject* title = GameObject::Create("Title", &container->transform());
    Place(*title, {0.5f, 1}, {0, -30}, {1000, 140});
    AddText(*title, "TitleText", 100, Text::Alignment::MiddleCenter)
        .gameObject()
        .AddComponent<LocalizedText>()
        ->SetKey("_MAPS");

    GameObject* viewport = GameObject::Create("Viewport", &container->transform());
    auto* viewportRect = viewport->AddComponent<RectTransform>();
    viewportRect->SetAnchorMin({0, 0});
    viewportRect->SetAnchorMax({1, 1});
    viewportRect->SetOffsetMin({0, 350});
    viewportRect->SetOffsetMax({0, -180});
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", &viewport->transform());
    RectTransform& contentRect = Place(*content, {0.5f, 1}, {0, 0}, {1100, 0});
    scroll->SetContent(&contentRect);
    r.Content = &contentRect;
    GameObject* column = GameObject::Create("Column", &content->transform());
    RectTransform& columnRect = Place(*column, {0.5f, 1}, {0, -20}, {1100, 0});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = VerticalLayoutGroup::ChildAlignment::Center;
    r.Column = &columnRect;
    r.MapSlotTemplate = Prefab{"MapSlot", BuildSlot};

    GameObject& select =
        AddPillButton(*container, SelectButtonName, "_SELECT", {-280, 140}, ButtonStyle::Primary());
    if (Button* button = select.ExpectComponent<Button>())
        button->onClick.AddListener(*screen, [screen] { screen->SelectMap(); });
    r.SelectButton = &select;
    GameObject& badge =
        AddPillButton(*container, "SelectedDisplay", "_SELECTED", {-280, 140}, ButtonStyle::Confirm());
    if (Button* button = badge.ExpectComponent<Button>())
        button->SetInteractable(false);
    r.SelectedDisplay = &badge;
    GameObject* mission = GameObject::Create("MissionDisplay", &container->transform());
    Place(*mission, {0.5f, 0}, {-290, 125}, {560, 200});
    GameObject* medal = GameObject::Create("RankIcon", &mission->transform());
    Place(*medal, {0, 0.5f}, {0, 0}, {140, 140});
    r.RankIcon = &AddImage(*medal, "circle", Color::white());
    GameObject* missionLabel = GameObject::Create("MissionLabel", &mission->transform());
    Place(*missionLabel, {1, 0.5f}, {0, 0}, {410, 200});
    r.MissionText = &AddText(*missionLabel, "MissionText", 60, Text::Alignment::MiddleLeft);
    r.MissionDisplay = mission;
    GameObject& back = AddPillButton(*container, BackButtonName, "_BACK", {280, 140}, ButtonStyle::Quiet());
    if (Button* button = back.ExpectComponent<Button>())
        button->onClick.AddListener(*screen, [screen] { screen->HideMapUi(); });
    mission->SetActive(false);
    select.SetActive(false);
    return *screen;
}
