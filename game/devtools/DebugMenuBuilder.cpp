/*
 * Builds the test menu and its read-outs as two separate canvases, entirely from code. Build makes
 * the canvas, the DebugManager and its window, then hangs the panel switch and the panel under
 * that window, storing in the manager's references each control it needs to find again. BuildPanel
 * stacks its controls with Rows, which tracks how far down the panel is filled and so gives its
 * final height. Controls reach the manager through listeners that call its CALLBACK methods.
 * BuildDiagnostics returns its canvas inactive and leaves it to the caller to hand that to the
 * manager, whose EnableTestMode activates it.
 */
#include "game/devtools/DebugMenuBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/content/ButtonStyle.h"
#include "game/content/UiSprites.h"
#include "game/devtools/DebugManager.h"
#include "game/devtools/FPSDisplayCustom.h"
#include "game/devtools/TapPerSecDisplay.h"
#include "game/skins/SkinList.h"
#include "game/skins/SkinSlot.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {
// Over the home screen and the screens it opens, and over the read-outs; under the
// loading screen.
constexpr int kMenuSortingOrder = 30;
constexpr int kDiagnosticsSortingOrder = 25;
constexpr float kPanelWidth = 1120;
constexpr float kRowHeight = 84;
constexpr float kGap = 10;
constexpr float kPadding = 26;
constexpr int kFontSize = 38;
constexpr int kSkinListRows = 2;
constexpr float kSkinCellWidth = 300;
constexpr float kSkinCellHeight = 76;
// A landscape window shows the panel's whole height at a readable size.
const Vector2 kLandscapeReference{2208, 1680};
const Color kPanelColor{0.08f, 0.09f, 0.14f, 0.92f};
// Shared with the secondary buttons, so that fields, toggles and the drop-down follow any change
// of that style.
const Color kControlColor = ButtonStyle::Secondary().fill;
const Color kAccentColor{1.0f, 0.78f, 0.23f, 1};
const Color kTextColor{1, 1, 1, 1};
// The read-outs' column: its top right corner, in the screen and in pixels from its edge.
const Vector2 kReadoutAnchor{1, 0.63f};
constexpr float kReadoutMargin = 10;

using Manager = DebugManager;

// Both anchors are the same point, which makes the size delta the object's actual size and the
// position an offset of its pivot from that point. It adds the RectTransform itself, so an object
// goes through either Place or Stretch, once.
RectTransform& Place(GameObject& object, const Vector2& anchor, const Vector2& pivot, const Vector2& position,
                     const Vector2& size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return *rect;
}

// The anchors span the parent, so the size delta is what is added to the parent's size: an inset
// of 12 in a box of 56 gives 56 - 24 = 32 on each side. The object keeps following the parent when
// that is resized.
void Stretch(GameObject& object, const Vector2& inset = {0, 0}) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-2 * inset.x, -2 * inset.y});
}

// A null sprite leaves the image without one. catchesPresses is true for the surfaces a finger
// should hit and false for decoration lying on them, which would otherwise take the press.
Image& AddImage(GameObject& object, const Color& color, const char* sprite, bool catchesPresses) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    if (sprite)
        image->SetSprite(UiSprites::Get(sprite));
    image->SetRaycastTarget(catchesPresses);
    return *image;
}

// Puts the text on a child of its own that fills the parent, so one cell can carry several labels,
// such as a caption at the left and a value at the right.
Text& AddLabel(GameObject& parent, const std::string& text, Text::Alignment alignment,
               const Vector2& inset = {0, 0}) {
    GameObject* object = GameObject::Create("Label", &parent.transform());
    Stretch(*object, inset);
    auto* label = object->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(kFontSize);
    label->SetColor(kTextColor);
    label->SetAlignment(alignment);
    // Presses go through the text to the control beneath it.
    label->SetRaycastTarget(false);
    return *label;
}

// Rows are laid out from the panel's top, left to right in columns of equal width.
class Rows {
public:
    explicit Rows(GameObject& panel) : _panel(panel) {}

    // One cell of the current row: column `column` of `columns`, `rows` rows tall.
    GameObject& Cell(const char* name, int column, int columns, int rows = 1) {
        // The gaps between columns are taken off before dividing. Two columns get (1068 - 10) / 2
        // = 529 each; the second starts at 26 + 529 + 10 = 565 and ends at 1094, which leaves the
        // right padding of 26.
        const float inner = kPanelWidth - 2 * kPadding;
        const float width = (inner - kGap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
        GameObject* cell = GameObject::Create(name, &_panel.transform());
        const float x = kPadding + static_cast<float>(column) * (width + kGap);
        // Anchored to the panel's top left corner with y pointing up, so going down the panel is
        // negative. The panel's height, still unknown at this point, does not matter to the cell.
        Place(*cell, {0, 1}, {0, 1}, {x, -_top}, {width, Height(rows)});
        return *cell;
    }
    // Cell does not move down by itself: cells of one row share the same top until this is called.
    // Pass the same number of rows as the cell had, or the next row overlaps it or leaves a hole.
    void Next(int rows = 1) { _top += Height(rows) + kGap; }
    static float Height(int rows) {
        // A tall cell also covers the gaps it bridges: two rows are 2 * 84 + 10 = 178, level with
        // two single rows beside it.
        return kRowHeight * static_cast<float>(rows) + kGap * static_cast<float>(rows - 1);
    }
    // Valid once the last row has been closed with Next. The gap after that row is swapped for the
    // bottom padding: a single row gives 26 + 84 + 10 at the top mark, then + 26 - 10 = 136.
    float height() const { return _top + kPadding - kGap; }

private:
    GameObject& _panel;
    float _top = kPadding;
};

// Makes the cell itself the input field, with the caption at the left and the typed text at the
// right. The caller has to store the result in the manager's references, as the callback reads the
// text from there.
InputField& AddField(GameObject& cell, const std::string& caption, void (Manager::*changed)(),
                     Manager& manager) {
    AddImage(cell, kControlColor, "pill", true);
    Text& title = AddLabel(cell, caption, Text::Alignment::MiddleLeft, {28, 0});
    title.SetColor(kAccentColor);
    auto* field = cell.AddComponent<InputField>();
    field->SetTextComponent(&AddLabel(cell, "", Text::Alignment::MiddleRight, {28, 0}));
    // The listener gets the new text but drops it, since the manager's callbacks take no argument.
    // changed is copied because it is a local of this call; manager refers to the object itself
    // and outlives the call.
    field->onEndEdit.AddListener(manager, [&manager, changed](const std::string&) { (manager.*changed)(); });
    return *field;
}

void AddToggle(GameObject& cell, const std::string& caption, bool on, void (Manager::*changed)(bool),
               Manager& manager) {
    AddImage(cell, kControlColor, "pill", true);
    GameObject* box = GameObject::Create("Box", &cell.transform());
    Place(*box, {0, 0.5f}, {0, 0.5f}, {20, 0}, {56, 56});
    AddImage(*box, kTextColor, "round", false);
    GameObject* check = GameObject::Create("Check", &box->transform());
    Stretch(*check, {12, 12});
    Image& mark = AddImage(*check, kAccentColor, "round", false);
    // The caption starts clear of the box: 20 for its margin, 56 for its width and 20 more make
    // 96.
    if (RectTransform* rect =
            AddLabel(cell, caption, Text::Alignment::MiddleLeft, {0, 0}).ExpectComponent<RectTransform>())
        rect->SetOffsetMin({96, 0});
    auto* toggle = cell.AddComponent<Toggle>();
    toggle->SetGraphic(&mark);
    // Sets the first state without notifying, so that building the menu does not run the callback
    // and change a setting.
    toggle->SetIsOnWithoutNotify(on);
    toggle->onValueChanged.AddListener(manager, [&manager, changed](bool on) { (manager.*changed)(on); });
}

// Returns the button without a listener; callers attach their own. A style with no text colour of
// its own falls back to white.
Button& AddButton(GameObject& cell, const std::string& caption, const ButtonStyle& style) {
    AddImage(cell, style.fill, "pill", true);
    AddLabel(cell, caption, Text::Alignment::MiddleCenter).SetColor(style.text.value_or(kTextColor));
    return *cell.AddComponent<Button>();
}

// Adds three rows, closing each one, so the caller can go straight on with the next row. Each
// field is stored in the manager's references as it is made.
void BuildCameraRows(Rows& rows, Manager& manager) {
    DebugManager::EditorReferences& r = manager.references;
    r.textCamOffsetX = &AddField(rows.Cell("OffsetX", 0, 3), "Offset X",
                                 &Manager::CALLBACK_TEXT_OnCamOffsetXChange, manager);
    r.textCamOffsetY =
        &AddField(rows.Cell("OffsetY", 1, 3), "Y", &Manager::CALLBACK_TEXT_OnCamOffsetYChange, manager);
    r.textCamOffsetZ =
        &AddField(rows.Cell("OffsetZ", 2, 3), "Z", &Manager::CALLBACK_TEXT_OnCamOffsetZChange, manager);
    rows.Next();
    r.textCamRotationX = &AddField(rows.Cell("RotationX", 0, 3), "Angle X",
                                   &Manager::CALLBACK_TEXT_OnCamRotationXChange, manager);
    r.textCamRotationY =
        &AddField(rows.Cell("RotationY", 1, 3), "Y", &Manager::CALLBACK_TEXT_OnCamRotationYChange, manager);
    r.textCamRotationZ =
        &AddField(rows.Cell("RotationZ", 2, 3), "Z", &Manager::CALLBACK_TEXT_OnCamRotationZChange, manager);
    rows.Next();
    r.textCamSizeMin =
        &AddField(rows.Cell("FovMin", 0, 2), "View min", &Manager::CALLBACK_TEXT_OnCamSizeMinChange, manager);
    r.textCamSizeMax =
        &AddField(rows.Cell("FovMax", 1, 2), "View max", &Manager::CALLBACK_TEXT_OnCamSizeMaxChange, manager);
    rows.Next();
}

void BuildToggles(Rows& rows, Manager& manager) {
    // One entry makes one toggle, so a new one needs only a line here and a callback taking a
    // bool. The on value only sets how the toggle looks, so it has to agree with the state the
    // game starts in.
    const struct {
        const char* name;
        const char* caption;
        bool on; // as the game starts
        void (Manager::*changed)(bool);
    } toggles[] = {
        {"NoBots", "No bots", false, &Manager::CALLBACK_TOGGLE_ToggleDisableEnemies},
        {"GreenScreen", "Green screen", false, &Manager::CALLBACK_TOGGLE_UnableGreenScreen},
        {"LockCamera", "Lock camera", false, &Manager::CALLBACK_TOGGLE_LockCamera},
        {"NoFeedback", "No feedback", false, &Manager::CALLBACK_TOGGLE_ToggleDisableFeedback},
        {"NoCrown", "No crown", false, &Manager::CALLBACK_TOGGLE_ToggleDisableCrown},
        {"HideUI", "Hide HUD", false, &Manager::CALLBACK_TOGGLE_ToggleHideUI},
        {"HidePlayer", "Hide player", false, &Manager::CALLBACK_TOGGLE_ToggleHidePlayer},
        {"HideNames", "Hide names", false, &Manager::CALLBACK_TOGGLE_ToggleHidePseudos},
        {"HideCounters", "Hide counters", false, &Manager::CALLBACK_TOGGLE_ToggleHideCounters},
        {"CrownOnPlayer", "Crown on player", false, &Manager::CALLBACK_TOGGLE_ToggleForceCrownOnPlayer},
        {"ShowJoystick", "Show joystick", true, &Manager::CALLBACK_TOGGLE_ToggleShowJoystick},
    };
    int column = 0;
    for (const auto& toggle : toggles) {
        AddToggle(rows.Cell(toggle.name, column, 2), toggle.caption, toggle.on, toggle.changed, manager);
        if (++column == 2) {
            column = 0;
            rows.Next();
        }
    }
    // Closes a row left half full. The 11 toggles fill five rows and one cell of a sixth, so
    // without this the skin list would be laid over the last toggle.
    if (column != 0)
        rows.Next();
}

// A cell of the plain skin list: the skin's picture on a button that makes it the current skin.
GameObject* BuildSkinSlot() {
    // Created without a parent, as this is the recipe that BuildSkinList hands over as a prefab
    // and not a cell placed here.
    GameObject* root = GameObject::Create("SkinSlot");
    root->AddComponent<RectTransform>()->SetSizeDelta({kSkinCellWidth, kSkinCellHeight});
    AddImage(*root, kPanelColor, "pill", true);
    auto* slot = root->AddComponent<SkinSlot>();
    // The slot is added before the button so that the listener can hold it; the listener is also
    // registered with the slot as its owner.
    root->AddComponent<Button>()->onClick.AddListener(*slot, [slot] { slot->UseSkin(); });
    GameObject* icon = GameObject::Create("Icon", &root->transform());
    // The pictures have a clear margin around the figure: it may spill over the cell.
    Place(*icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1.6f * kSkinCellHeight, 1.6f * kSkinCellHeight});
    // Starts without a sprite and takes no presses, so that a press on the picture, even where it
    // spills over, is not caught by the picture itself.
    slot->icon = &AddImage(*icon, kTextColor, nullptr, false);
    return root;
}

// Every skin in a list that scrolls, two of them in view: the panel keeps its whole height in
// a landscape window.
void BuildSkinList(Rows& rows) {
    GameObject& cell = rows.Cell("SkinList", 0, 1, kSkinListRows);
    AddImage(cell, kControlColor, "sheet", true).SetType(Image::Type::Sliced);
    AddLabel(cell, "Skin list", Text::Alignment::MiddleLeft, {28, 0}).SetColor(kAccentColor);
    GameObject* viewport = GameObject::Create("Viewport", &cell.transform());
    // Two cells and the gap between them make 2 * 76 + 10 = 162, which fits the 178 of the two-row
    // cell with 8 to spare above and below. The mask added next cuts off the skins that are
    // scrolled out of this frame.
    Place(*viewport, {1, 0.5f}, {1, 0.5f}, {-28, 0}, {kSkinCellWidth + 40, 2 * kSkinCellHeight + kGap});
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* list = GameObject::Create("Skins", &viewport->transform());
    // Anchor and pivot are both at the top, so whatever height the list takes, it extends downward
    // and begins with the first skin in view.
    RectTransform& content = Place(*list, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kSkinCellWidth, 0});
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = kGap;
    layout->childAlignment = VerticalLayoutGroup::ChildAlignment::Center;
    scroll->SetContent(&content);
    // The list gets the function that builds a cell, not a finished cell.
    list->AddComponent<SkinList>()->skinSlotTemplate = Prefab{"SkinSlot", BuildSkinSlot};
}

RectTransform& BuildPanel(GameObject& window, Manager& manager) {
    GameObject* panel = GameObject::Create("MainPanel", &window.transform());
    // The height is 0 until the rows are laid out and is set at the end. The top edge stays 140
    // below the window's top, also when DebugManager scales the panel for narrow phones, because
    // the pivot is on that edge.
    RectTransform& rect = Place(*panel, {0.5f, 1}, {0.5f, 1}, {0, -140}, {kPanelWidth, 0});
    AddImage(*panel, kPanelColor, "sheet", true).SetType(Image::Type::Sliced);
    DebugManager::EditorReferences& r = manager.references;
    Rows rows(*panel);

    GameObject& cohort = rows.Cell("Cohort", 0, 1);
    AddImage(cohort, kControlColor, "pill", true);
    AddLabel(cohort, "Cohort", Text::Alignment::MiddleLeft, {28, 0}).SetColor(kAccentColor);
    auto* dropdown = cohort.AddComponent<Dropdown>();
    // The open list's rows read as the panel's controls, the chosen cohort as its main button.
    dropdown->rowLook = {ButtonStyle::Secondary().fill, *ButtonStyle::Secondary().text};
    // The text colour is optional in a ButtonStyle and is read here without a fallback, so both
    // the primary and the secondary style must have one.
    dropdown->selectedRowLook = {ButtonStyle::Primary().fill, *ButtonStyle::Primary().text};
    dropdown->SetCaptionText(&AddLabel(cohort, "", Text::Alignment::MiddleRight, {28, 0}));
    dropdown->onValueChanged.AddListener(
        manager, [&manager](int group) { manager.CALLBACK_EVENT_OnABTestGroupChanged(group); });
    r.abTestDropDown = dropdown;
    rows.Next();

    r.textColorBackgroundTop = &AddField(rows.Cell("Background", 0, 2), "Sky #",
                                         &Manager::CALLBACK_TEXT_OnColorBackgroundTopChange, manager);
    r.textAdditionalsMinions = &AddField(rows.Cell("ExtraMembers", 1, 2), "Add members",
                                         &Manager::CALLBACK_TEXT_OnAdditionalMinionsChange, manager);
    rows.Next();
    BuildCameraRows(rows, manager);
    BuildToggles(rows, manager);
    BuildSkinList(rows);
    // BuildSkinList places its cell but leaves the row open, so the two rows it takes are closed
    // here.
    rows.Next(kSkinListRows);
    AddButton(rows.Cell("ResetGame", 0, 1), "Erase saved data and restart", ButtonStyle::Danger())
        .onClick.AddListener(manager, [&manager] { manager.CALLBACK_BUTTON_ResetGame(); });
    rows.Next();
    // Twelve single rows and the double one bring this to 26 + 12 * 94 + 178 + 26 = 1358. With the
    // 140 above it the panel ends at 1498, inside the 1680 of the landscape reference; adding rows
    // uses up the remaining 182.
    rect.SetSizeDelta({kPanelWidth, rows.height()});
    return rect;
}

// The switch that opens and closes the panel, lit while it is open.
void BuildPanelSwitch(GameObject& window, Manager& manager) {
    // A child of the window and not of the panel, so that it stays on screen while the panel is
    // hidden. It ends 24 + 90 = 114 below the top, clear of the panel, which starts at 140.
    GameObject* button = GameObject::Create("DebugSwitch", &window.transform());
    // In the top right corner: the home screen's settings button is in the other.
    Place(*button, {1, 1}, {1, 1}, {-24, -24}, {220, 90});
    AddButton(*button, "DEBUG", ButtonStyle::Secondary()).onClick.AddListener(manager, [&manager] {
        manager.CALLBACK_BUTTON_ToggleDebugMode();
    });
    GameObject* lit = GameObject::Create("Lit", &button->transform());
    Place(*lit, {0.5f, 0}, {0.5f, 0}, {0, 6}, {150, 8});
    AddImage(*lit, kAccentColor, nullptr, false);
    // ShowPanel lights and darkens the strip through this group's alpha, so the strip's object
    // never has to be switched off.
    manager.references.testModeToggleDisplay = lit->AddComponent<CanvasGroup>();
}

// Created without a parent: each canvas stands on its own, and its sorting order alone places it
// among the others.
GameObject& RootCanvas(const char* name, int sortingOrder) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return *root;
}
} // namespace

// The manager sits on the canvas root and the window below it, so the manager's own object stays
// active while the window is hidden. Cam, Ground, joystick, MapElements and diagnostics are not
// set here; the manager passes over them as long as they are empty.
DebugManager& DebugMenuBuilder::Build() {
    GameObject& root = RootCanvas("CanvasDebug", kMenuSortingOrder);
    // The whole reference screen stays in view, portrait or landscape.
    auto* scaler = root.AddComponent<CanvasScaler>();
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    scaler->landscapeReferenceResolution = kLandscapeReference;
    auto* manager = root.AddComponent<DebugManager>();
    GameObject* window = GameObject::Create("TestModeWindow", &root.transform());
    Stretch(*window);
    manager->references.testModeWindow = window;
    BuildPanelSwitch(*window, *manager);
    manager->references.testModeMainPanel = &BuildPanel(*window, *manager);
    return *manager;
}

// In screen pixels, sized from the screen's short side: a column at the right edge, below
// the match's clock and kill counter, and on the home screen between the rank bar, the
// offer and the skin arrow.
GameObject& DebugMenuBuilder::BuildDiagnostics() {
    GameObject& root = RootCanvas("CanvasDiagnostics", kDiagnosticsSortingOrder);
    // Stays off until EnableTestMode activates it through references.diagnostics.
    root.SetActive(false);
    // Three hundredths of the short side, in whole pixels: 1080 gives 32. Below 400 pixels the
    // result would drop under 12, which is the floor. The size is read once, here, and not
    // followed afterwards.
    const int fontSize = std::max(12, std::min(Screen::width, Screen::height) * 3 / 100);
    const float line = static_cast<float>(fontSize) * 1.3f;
    const float width = static_cast<float>(fontSize) * 4.4f;
    // Places one text with its top the given distance below the anchor and its right edge 10
    // pixels in from the screen's. It returns the object for the component to be added and the
    // text that component writes to.
    const auto readout = [&](const char* name, float top, int lines) {
        GameObject* object = GameObject::Create(name, &root.transform());
        Place(*object, kReadoutAnchor, {1, 1}, {-kReadoutMargin, -top},
              {width, line * static_cast<float>(lines)});
        Text& text = AddLabel(*object, "", Text::Alignment::UpperRight);
        // Replaces the panel's font size, which is meant for a scaled canvas; this one has no
        // CanvasScaler.
        text.SetFontSize(fontSize);
        text.SetColor(kAccentColor);
        return std::pair<GameObject*, Text*>{object, &text};
    };
    const auto [fps, fpsText] = readout("FPSDisplay", 0, 2);
    fps->AddComponent<FPSDisplayCustom>()->TextFps = fpsText;
    // Starts below the two lines of the frame-rate text: at a font size of 32 a line is 41.6
    // pixels, so this one begins at 83.2.
    const auto [taps, tapsText] = readout("TapPerSecDisplay", line * 2, 1);
    taps->AddComponent<TapPerSecDisplay>()->label = tapsText;
    return root;
}
