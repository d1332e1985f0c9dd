/*
 * Builds the map screen's object tree and hands its parts to MapUIManager through the references
 * struct. The panel is created below the view and holds a title, a masked scrolling list and a
 * foot with three interchangeable displays beside the back button. No slot is made here: the
 * manager gets BuildSlot as a template and fills the column itself. Sizes left at zero in the list
 * are likewise the manager's to set while it runs. The buttons lead back to the manager, whose
 * address their listeners capture.
 */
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
// The foot of the panel: its buttons' row.
constexpr float kFootMargin = 40;
constexpr float kFootY = 65;
constexpr float kFootHeight = 170;
constexpr float kFootGap = 30;
constexpr float kBackWidth = 380;
constexpr float kMedalSize = 150;
// The list's part of the panel, between the title and the foot.
constexpr float kListTop = 180;
// 65 + 170 + 30 = 265 units, so the list ends 30 above the buttons.
constexpr float kListBottom = kFootY + kFootHeight + 30;
// A wide screen is laid out on a canvas of these units, as the home screen is.
const Vector2 kLandscapeReference{2300, 1300};

// With the anchors on the parent's corners the size is a difference from the parent's, so zero
// means exactly as large.
void Stretch(RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

// One point serves as both anchor and pivot, so the position is the distance between the same
// corner of parent and child. For the back button, {1, 0} with {-40, 65} puts its bottom right
// corner 40 left of and 65 above the panel's.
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

// The sprite goes in first because the choice of type reads its border; if there is no sprite, the
// image keeps its default type.
Image& AddImage(GameObject& object, const char* sprite, const Color& color) {
    auto* image = object.AddComponent<Image>();
    image->SetSprite(UiSprites::Get(sprite));
    image->SetColor(color);
    // A picture with a border keeps its corners at their radius however far it stretches.
    if (image->sprite() && image->sprite()->border() > 0)
        image->SetType(Image::Type::Sliced);
    return *image;
}

// The text gets a child object stretched over the parent, so the parent's rect sets the text's
// box. It is no raycast target, which leaves a press on a label to the picture beneath.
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

// Along the panel's foot, as on the skin screen: the wide pill on the left (select, the selected
// badge or the unlock requirement in its place), back on the right.
RectTransform& PlaceLeftOfBack(GameObject& object) {
    // Anchored to both sides, the rect is as wide as the panel less 40 * 2 + 380 + 30 = 490. On a
    // 1210 wide panel that is 720: it runs from 40 to 760, and the back button starts at 790,
    // after the gap of 30.
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({kFootMargin, kFootY});
    rect->SetSizeDelta({-(kFootMargin * 2 + kBackWidth + kFootGap), kFootHeight});
    return *rect;
}

// The picture and label of a placed button, in the shared style.
GameObject& Dress(GameObject& button, const char* key, const ButtonStyle& style) {
    AddImage(button, "pill", style.fill);
    button.AddComponent<Button>();
    Text& label = AddText(button, "Label", 72, Text::Alignment::MiddleCenter);
    // A style without a text colour of its own gets white.
    label.SetColor(style.text.value_or(Color::white()));
    label.gameObject().AddComponent<LocalizedText>()->SetKey(key);
    return button;
}

// Each pill takes the same place in the foot, so only one of them may be active at a time;
// MapUIManager::RefreshUI sees to that.
GameObject& AddPillButton(GameObject& parent, const char* name, const char* key, const ButtonStyle& style) {
    GameObject* button = GameObject::Create(name, &parent.transform());
    PlaceLeftOfBack(*button);
    return Dress(*button, key, style);
}

GameObject& AddBackButton(GameObject& parent) {
    GameObject* button = GameObject::Create(MapScreenBuilder::BackButtonName, &parent.transform());
    Place(*button, {1, 0}, {-kFootMargin, kFootY}, {kBackWidth, kFootHeight});
    return Dress(*button, "_BACK", ButtonStyle::Quiet());
}

// The rank's medal and the text of what unlocks the map.
GameObject& AddMission(GameObject& parent, MapUIManager::EditorReferences& r) {
    // Fills in the medal and text references itself; the caller stores the returned object as
    // MissionDisplay.
    GameObject* mission = GameObject::Create("MissionDisplay", &parent.transform());
    PlaceLeftOfBack(*mission);
    GameObject* medal = GameObject::Create("RankIcon", &mission->transform());
    Place(*medal, {0, 0.5f}, {0, 0}, {kMedalSize, kMedalSize});
    r.RankIcon = &AddImage(*medal, "circle", Color::white());
    GameObject* label = GameObject::Create("MissionLabel", &mission->transform());
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    // The text starts 150 + 20 = 170 units in, past the medal, and takes the rest of the width.
    labelRect->SetOffsetMin({kMedalSize + 20, 0});
    labelRect->SetOffsetMax({0, 0});
    r.MissionText = &AddText(*label, "MissionText", 56, Text::Alignment::MiddleLeft);
    return *mission;
}

// Makes one slot with its references wired, ready for SetMap. MapUIManager scales the finished
// object, so the sizes here are those of a slot at scale 1.
GameObject* BuildSlot() {
    GameObject* root = GameObject::Create("MapSlot");
    root->AddComponent<RectTransform>()->SetSizeDelta(kSlotSize);
    auto* slot = root->AddComponent<UIMapSlot>();
    GameObject* selection = GameObject::Create("SelectionPanel", &root->transform());
    // Larger than the slot by 20 each way, the frame stands out 10 units on every side and so
    // stays within the row gap of 20. As the first child it lies under the picture, name and lock.
    Place(*selection, {0.5f, 0.5f}, {0, 0}, kSlotSize + Vector2{20, 20});
    slot->references.SelectionPanel = &AddImage(*selection, "sheet", Color::white());
    slot->references.SelectionPanel->SetRaycastTarget(false);
    AddImage(*root, "sheet", kSlot);
    // This is the slot's own SelectMap, not the manager's function of the same name, which
    // confirms a choice and closes the panel.
    root->AddComponent<Button>()->onClick.AddListener(*slot, [slot] { slot->SelectMap(); });
    GameObject* picture = GameObject::Create("Background", &root->transform());
    Place(*picture, {0, 0.5f}, {16, 0}, {150, 150});
    slot->references.Background = &AddImage(*picture, "round", Color::white());
    slot->references.Background->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Name", &root->transform());
    // The name's box runs from 210 to 970 of the slot's 1000 units, clear of the picture, which
    // ends at 166.
    Place(*label, {1, 0.5f}, {-30, 0}, {760, 160});
    slot->references.NameText = &AddText(*label, "NameText", 80, Text::Alignment::MiddleLeft);
    GameObject* lock = GameObject::Create("Lock", &root->transform());
    Place(*lock, {1, 0.5f}, {-40, 0}, {80, 80});
    slot->references.Lock = &AddImage(*lock, "lock", Color{0.9f, 0.91f, 0.95f, 1});
    slot->references.Lock->SetRaycastTarget(false);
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
    // A negative size against stretched anchors is an inset: -32 takes 16 units off each side, so
    // an area 1242 wide gives a panel of 1210.
    shapes->portrait = {{0, 0}, {1, 0.58f}, {0.5f, 0.5f}, {-32, -24}, std::nullopt};
    shapes->landscape = {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-32, -32}, std::nullopt};
    // The panel starts in its portrait shape but lowered by HiddenY, so it stays out of view until
    // DisplayMapUi slides it up to ShownY.
    containerRect->SetAnchorMin(shapes->portrait.anchorMin);
    containerRect->SetAnchorMax(shapes->portrait.anchorMax);
    containerRect->SetSizeDelta(shapes->portrait.size);
    containerRect->SetAnchoredPosition({0, MapUIManager::HiddenY});
    AddImage(*container, "sheet", kPanel);
    // The slide moves this rect, and the slots' scale is measured from it as well.
    r.Container = containerRect;
    r.Canvas = containerRect; // the slots fit the panel's width

    GameObject* title = GameObject::Create("Title", &container->transform());
    // The title's box ends 30 + 140 = 170 units below the panel's top, 10 short of the list.
    Place(*title, {0.5f, 1}, {0, -30}, {1000, 140});
    AddText(*title, "TitleText", 100, Text::Alignment::MiddleCenter)
        .gameObject()
        .AddComponent<LocalizedText>()
        ->SetKey("_MAPS");

    // The list's area; the viewport at its top shows whole rows only (MapUIManager).
    GameObject* list = GameObject::Create("List", &container->transform());
    auto* listRect = list->AddComponent<RectTransform>();
    listRect->SetAnchorMin({0, 0});
    listRect->SetAnchorMax({1, 1});
    listRect->SetOffsetMin({0, kListBottom});
    listRect->SetOffsetMax({0, -kListTop});
    GameObject* viewport = GameObject::Create("Viewport", &list->transform());
    auto* viewportRect = viewport->AddComponent<RectTransform>();
    // Hung from the top of the list's area at full width and no height: MapUIManager::Update fits
    // it to whole rows, and cutting its height then leaves the first row where it was.
    viewportRect->SetAnchorMin({0, 1});
    viewportRect->SetAnchorMax({1, 1});
    viewportRect->SetPivot({0.5f, 1});
    viewportRect->SetSizeDelta({0, 0});
    // Clips the rows that are scrolled out of the viewport.
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", &viewport->transform());
    // The height is zero until the manager fits the content to the column.
    RectTransform& contentRect = Place(*content, {0.5f, 1}, {0, 0}, {1100, 0});
    scroll->SetContent(&contentRect);
    r.Content = &contentRect;
    GameObject* column = GameObject::Create("Column", &content->transform());
    // Starting one RowGap down leaves a gap above the first slot; the 2 * RowGap that Update adds
    // to the content covers this one and another below the last.
    RectTransform& columnRect = Place(*column, {0.5f, 1}, {0, -MapUIManager::RowGap}, {1100, 0});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = MapUIManager::RowGap;
    layout->childAlignment = VerticalLayoutGroup::ChildAlignment::Center;
    r.Column = &columnRect;
    // The template is a function that builds a slot, so no sample slot has to stand in the scene.
    r.MapSlotTemplate = Prefab{"MapSlot", BuildSlot};

    GameObject& select = AddPillButton(*container, SelectButtonName, "_SELECT", ButtonStyle::Primary());
    if (Button* button = select.ExpectComponent<Button>())
        button->onClick.AddListener(*screen, [screen] { screen->SelectMap(); });
    r.SelectButton = &select;
    GameObject& badge = AddPillButton(*container, "SelectedDisplay", "_SELECTED", ButtonStyle::Confirm());
    // The badge is made like a button for its look, but must not react to a press.
    if (Button* button = badge.ExpectComponent<Button>())
        button->SetInteractable(false);
    r.SelectedDisplay = &badge;
    GameObject& mission = AddMission(*container, r);
    r.MissionDisplay = &mission;
    GameObject& back = AddBackButton(*container);
    // Going back does not confirm anything: HideMapUi returns to the selected map if another is on
    // display.
    if (Button* button = back.ExpectComponent<Button>())
        button->onClick.AddListener(*screen, [screen] { screen->HideMapUi(); });
    // Only the badge stays active, matching the state in which the screen opens, with the
    // displayed map being the selected one.
    mission.SetActive(false);
    select.SetActive(false);
    return *screen;
}
