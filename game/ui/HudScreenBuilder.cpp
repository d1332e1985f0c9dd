/*
 * Builds what is drawn over a running match: the HUD on the game canvas, and a second canvas with
 * the template for the leaders' markers. Objects come from layout nodes, then components are added
 * and pointed at the children they drive, and the results are stored in the manager's references.
 * The HUD should be built before the markers, because the marker canvas reads the HUD's panels
 * through those references to keep its arrows off them. Markers and danger arrows aren't created
 * here; the manager gets templates that build one on request.
 */
#include "game/ui/HudScreenBuilder.h"

#include "game/content/UiLayoutPaths.h"
#include "game/content/UiSprites.h"
#include "game/presentation/CameraCanvasScaler.h"
#include "game/ui/HudWidgetBuilder.h"
#include "game/ui/UIArrowhead.h"
#include "game/ui/UIDangerArrow.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/indicators/IndicatorLayout.h"
#include "platform/ui/Canvas.h"

namespace {
namespace P = UiLayoutPaths;
using UiTreeBuilder::Find;
using UiTreeBuilder::Get;

// Adds the live ranking component to a laid-out row and connects the row's children to it. The
// list rows and the pinned row of the local player both pass through here, so a change to the
// row's layout has to suit both.
UIRealTimeRankingElement& WireRow(const Transform& from, const std::string& path) {
    GameObject& row = Find(from, path);
    const Transform& t = row.transform();
    auto* element = row.AddComponent<UIRealTimeRankingElement>();
    element->contentTransform = row.GetComponent<RectTransform>();
    element->backgroundImage = &Get<Image>(t, P::RowBackground);
    element->positionText = &Get<Text>(t, P::RowPosition);
    element->icon = &Get<Image>(t, P::RowIcon);
    // The laid-out sprite is remembered as the row's figure, so it is read here before a later
    // change of icon can replace it.
    element->figure = element->icon->sprite();
    element->scoreText = &Get<Text>(t, P::RowScore);
    return *element;
}

// Stands in where the tree builder wants a button handler. The HUD and both templates have no
// presses to handle, so a callback name in their layouts has no effect.
void NoButtons(Button&, const std::string&) {}

// Returns a name and a function that builds a new marker each time it runs. The node is captured
// by value, so the template doesn't depend on the layout object staying alive. References are
// looked up inside the function, so each marker points at its own children and not at those of
// another.
Prefab MarkerTemplate(const UiLayout::Node& node) {
    return {node.name, [node] {
                GameObject& root = UiTreeBuilder::BuildObject(node, NoButtons);
                const Transform& t = root.transform();
                auto* marker = root.AddComponent<UIArrowhead>();
                UIArrowhead::EditorReferences& r = marker->references;
                r.RectRoot = root.GetComponent<RectTransform>();
                r.InsideScreenObject = &Find(t, P::MarkerInside);
                r.InsideMinionCount = &Get<Text>(t, P::MarkerInsideCount);
                r.InsideNameText = &Get<Text>(t, P::MarkerName);
                r.InsideArrowImage = &Get<Image>(t, P::MarkerInsidePointer);
                r.InsideCountBackground = &Get<Image>(t, P::MarkerInsideFrame);
                r.RankImage = &Get<Image>(t, P::MarkerRank);
                r.OutsideScreenObject = &Find(t, P::MarkerOutside);
                r.OutsideMinionCount = &Get<Text>(t, P::MarkerOutsideCount);
                r.OutsideArrowImage = &Get<Image>(t, P::MarkerOutsideArrow);
                r.OutsideCountBackground = &Get<Image>(t, P::MarkerOutsideFrame);
                r.InsideBadge = &Find(t, P::MarkerInsideBadge);
                r.InsideMark = &Get<Image>(t, P::MarkerInsideMark);
                r.OutsideBadge = &Find(t, P::MarkerOutsideBadge);
                r.OutsideMark = &Get<Image>(t, P::MarkerOutsideMark);
                // One digit sits in a disc, more stretch it into a pill.
                r.SingleDigitSprite = UiSprites::Get("round");
                // Two, three and four digits share the one pill sprite; only the single digit
                // differs.
                r.DoubleDigitSprite = r.TripleDigitSprite = r.QuadrupleDigitSprite = UiSprites::Get("pill");
                return &root;
            }};
}

// Works like the marker template, with its own copy of the node. The references are filled by
// position, so the order here (rect, circle, sign) must follow the order of the fields in the
// struct.
Prefab DangerArrowTemplate(const UiLayout::Node& node) {
    return {node.name, [node] {
                GameObject& root = UiTreeBuilder::BuildObject(node, NoButtons);
                const Transform& t = root.transform();
                auto* arrow = root.AddComponent<UIDangerArrow>();
                arrow->references = {root.GetComponent<RectTransform>(), &Find(t, P::DangerCircle),
                                     &Find(t, P::DangerSign)};
                return &root;
            }};
}
} // namespace

namespace HudScreenBuilder {
void Build(GameObject& gameCanvas, const UiLayout& layout, UIManager& ui) {
    // The match's screens render through the main camera, which covers the whole window.
    auto* canvas = gameCanvas.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->cameraViewport = Rect{0, 0, 1, 1};
    // The scaling values are copied from the layout here; changing the layout afterwards doesn't
    // reach this canvas.
    auto* scaler = gameCanvas.AddComponent<CameraCanvasScaler>();
    scaler->screenMatchMode = layout.scaler.mode;
    scaler->matchWidthOrHeight = layout.scaler.matchWidthOrHeight;
    scaler->landscapeReferenceResolution = layout.scaler.landscapeReference;
    UiTreeBuilder::Build(layout.root, gameCanvas.transform(), NoButtons);

    const Transform& root = gameCanvas.transform();
    UIManager::EditorReferences& r = ui.references;
    r.Canvas = canvas;
    r.Game = &Find(root, P::Game);
    // Appended in layout order to a list that isn't cleared, so building twice on one manager
    // would keep the earlier rows too.
    for (const std::string& row : P::Rows(layout.root, P::Ranking))
        r.rankingElements.push_back(&WireRow(root, row));
    // The local player's row is wired the same way but kept out of the list, so code that walks
    // rankingElements won't meet it.
    r.localPlayerRanking = &WireRow(root, P::PinnedRow);
    r.TimerText = &Get<Text>(root, P::TimerText);
    r.KillText = &Get<Text>(root, P::KillText);
    r.Tuto = &Find(root, P::Tuto);
    r.BanniereBackground = &Find(root, P::BannerBackground);
    r.SkinPopUpCanvas = &Get<Canvas>(root, P::SkinPopUpCanvas);
    r.SkinPopUp = &Get<RectTransform>(root, P::SkinPopUp);
    r.SkinImage = &Get<Image>(root, P::SkinImage);
    r.SkinName = &Get<Text>(root, P::SkinName);
    r.DangerArrowTemplate = DangerArrowTemplate(layout.prefabs.at(P::DangerArrowPrefab));

    // The pop-ups are drawn over the rest of the HUD.
    Transform& game = r.Game->transform();
    // The time-left pop-up has to come first, since the kill pop-up is given a pointer to it.
    r.TimerFeedback = &HudWidgetBuilder::BuildTimerFeedback(game);
    r.KillNotification = &HudWidgetBuilder::BuildKillNotification(game, r.TimerFeedback.get());
}

void BuildMarkers(GameObject& indicatorCanvas, const UiLayout& layout, UIManager& ui) {
    auto* canvas = indicatorCanvas.AddComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->cameraViewport = Rect{0, 0, 1, 1};
    // A negative order puts the markers behind a canvas of order zero.
    canvas->sortingOrder = -1;
    indicatorCanvas.AddComponent<RectTransform>();
    ui.references.CanvasOffscreenIndicator = canvas;
    // Edge arrows keep off the HUD's panels, once the HUD is built.
    auto* spread = indicatorCanvas.AddComponent<IndicatorLayout>();
    // Without a HUD canvas the loop is skipped and no areas are kept clear, but the marker
    // template is still handed over. With one, the ranking, clock, kill count and skin pop-up are
    // registered.
    if (const ::Canvas* hud = ui.references.Canvas.get())
        for (const std::string& path : {P::Ranking, P::Clock, P::Kills, P::SkinPopUp})
            spread->KeepClearOf(Get<RectTransform>(hud->transform(), path));
    ui.references.ArrowheadTemplate = MarkerTemplate(layout.prefabs.at(P::MarkerPrefab));
}
} // namespace HudScreenBuilder
