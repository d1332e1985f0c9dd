/*
 * Sets up the canvas, adds the SkinUIManager, builds the tree and fills the manager's references
 * by path. The grid's cells are not made here: SlotTemplate packs a layout node into a Prefab
 * whose function builds and wires a fresh cell, and the manager instantiates it later. WireScroll
 * prepares the viewport and the columns those cells go into. The camera reference and the hooks
 * are left unset.
 */
#include "game/ui/SkinScreenBuilder.h"

#include "game/content/UiLayoutPaths.h"
#include "game/skins/SkinUI.h"
#include "game/ui/SkinUIManager.h"
#include "game/ui/UISkinSlot.h"
#include "game/ui/UiTreeBuilder.h"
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
namespace P = UiLayoutPaths;
using UiTreeBuilder::Find;
using UiTreeBuilder::Get;

constexpr int kSortingOrder = 20; // over the home screen
// Between the rows: two rows of cells fit the panel of a tall phone.
constexpr float kCellGap = 30;

// The manager drives these bars through their fill amount, so they are switched to the filled
// type. The same image is returned so that the call fits inside an assignment.
Image& Filled(Image& image) {
    image.SetType(Image::Type::Filled);
    return image;
}

Prefab SlotTemplate(const UiLayout::Node& node) {
    // The node is captured by value, so the template does not depend on the layout staying alive
    // after Build.
    return {node.name, [node] {
                // The button callback is empty because the cell's one button is wired below, once
                // the slot it calls exists.
                GameObject& root = UiTreeBuilder::BuildObject(node, [](Button&, const std::string&) {});
                const Transform& t = root.transform();
                auto* slot = root.AddComponent<UISkinSlot>();
                UISkinSlot::EditorReferences& r = slot->references;
                r.SelectionPanel = &Get<Image>(t, P::SlotSelectionPanel);
                r.SelectedImage = &Get<Image>(t, P::SlotSelectedImage);
                r.SkinIcon = &Get<Image>(t, P::SlotIcon);
                r.Background = &Get<Image>(t, P::SlotBackground);
                r.Lock = &Get<Image>(t, P::SlotLock);
                // The background object carries both the Image taken above and this Button, so the
                // whole cell is the press area.
                r.SelectButton = &Get<Button>(t, P::SlotBackground);
                r.SelectButton->onClick.AddListener(*slot, [slot] { slot->SelectSkin(); });
                return &root;
            }};
}

void WireScroll(const Transform& screen, SkinUIManager::EditorReferences& r) {
    GameObject& viewport = Find(screen, P::SkinsViewport);
    viewport.AddComponent<RectMask2D>();
    auto* scroll = viewport.AddComponent<ScrollRect>();
    r.Content = &Get<RectTransform>(screen, P::SkinsContent);
    scroll->SetContent(r.Content.get());
    // The order here is the column order: the manager puts skin i in Columns[i % 3], and builds no
    // grid unless there are exactly three entries.
    for (const std::string& path : {P::SkinsColumn0, P::SkinsColumn1, P::SkinsColumn2}) {
        GameObject& column = Find(screen, path);
        auto* layout = column.AddComponent<VerticalLayoutGroup>();
        // SkinUIManager::RowGap reads this spacing back from the first column, so scrolling
        // follows a change made here.
        layout->spacing = kCellGap;
        layout->childAlignment = VerticalLayoutGroup::ChildAlignment::Center;
        r.Columns.emplace_back(column.GetComponent<RectTransform>());
    }
}
} // namespace

namespace SkinScreenBuilder {
SkinUIManager& Build(GameObject& canvasSkin, const UiLayout& layout) {
    canvasSkin.AddComponent<RectTransform>();
    canvasSkin.AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = canvasSkin.AddComponent<CanvasScaler>();
    scaler->screenMatchMode = layout.scaler.mode;
    scaler->matchWidthOrHeight = layout.scaler.matchWidthOrHeight;
    scaler->landscapeReferenceResolution = layout.scaler.landscapeReference;
    // Added before the tree is built, because the button listeners below capture it.
    auto* screen = canvasSkin.AddComponent<SkinUIManager>();
    UiTreeBuilder::Build(layout.root, canvasSkin.transform(),
                         [screen](Button& button, const std::string& name) {
                             if (name == "SKIN_SELECT")
                                 button.onClick.AddListener(*screen, [screen] { screen->SelectSkin(); });
                             else if (name == "SKIN_BACK")
                                 button.onClick.AddListener(*screen, [screen] { screen->HideSkinUi(); });
                         });
    // The paths used below start at the layout root's first child, so the root must have at least
    // one; front() on an empty list is undefined.
    const Transform& root = Find(canvasSkin.transform(), layout.root.children.front().name).transform();
    SkinUIManager::EditorReferences& r = screen->references;
    r.Container = &Get<RectTransform>(root, P::SkinsContainer);
    // Starts at the hidden position, y = -2208, where it stays until DisplaySkinUi slides it to 0.
    r.Container->SetAnchoredPosition({0, SkinUIManager::HiddenY});
    r.Canvas = r.Container.get();
    r.SkinSlotTemplate = SlotTemplate(layout.prefabs.at(P::SkinSlotPrefab));
    WireScroll(root, r);
    r.SelectedDisplay = &Find(root, P::SkinsSelectedDisplay);
    r.SelectButton = &Find(root, P::SkinsSelectButton);
    r.MissionDisplay = &Find(root, P::SkinsMission);
    r.MissionText = &Get<Text>(root, P::SkinsMissionText);
    r.AchievementFillBar = &Filled(Get<Image>(root, P::SkinsMissionBar));
    r.AchievementFillBarShadow = &Filled(Get<Image>(root, P::SkinsMissionBarShadow));
    r.AchievementProgress = &Get<Text>(root, P::SkinsMissionProgress);
    r.AchievementDescriptionText = &Get<Text>(root, P::SkinsMissionDescription);
    // The SkinUI goes on the parent of the progress text, so in the layout that text has to sit
    // inside another object.
    auto* progress =
        Find(root, P::SkinsProgressText).transform().parent()->gameObject().AddComponent<SkinUI>();
    progress->skinProgressText = &Get<Text>(root, P::SkinsProgressText);
    progress->skinProgressBar = &Filled(Get<Image>(root, P::SkinsProgressBar));
    return *screen;
}
} // namespace SkinScreenBuilder
