/*
 * Builds one set of game-over panels from a layout and fills the caller's struct with pointers
 * into it. Buttons are connected by callback name while the tree is being made; the panel is then
 * found by name and its texts, pop-ups and ranking rows are looked up below it. The finished tree
 * has to exist before any lookup, so the build call comes first.
 */
#include "game/ui/GameOverScreenBuilder.h"

#include "game/content/UiLayoutPaths.h"
#include "game/ui/UiTreeBuilder.h"
#include "platform/localisation/LocalizationManager.h"

namespace {
namespace P = UiLayoutPaths;
using UiTreeBuilder::Find;
using UiTreeBuilder::Get;

// The "leads on" buttons of the EndGameFS set sit below the offer and serve both pop-ups.
// They go by how the match ended: the killed pop-up shows only 1.5 s into the screen.
void ContinueFullScreen(UIManager& ui) {
    // Decided at the moment of the press, so one button can serve both endings: a killed player
    // takes the FS_DEAD route, anyone else the FS_TIMER route.
    if (ui.PlayerKilled())
        ui.CALLBACK_BUTTON_FS_DEAD();
    else
        ui.CALLBACK_BUTTON_FS_TIMER();
}

// Adds the ranking component to a row that the layout has already made and points it at the row's
// own children. Paths are resolved from the row, not the panel, so the same child paths work for
// each row.
UIGameOverRankingElement& WireRow(const Transform& from, const std::string& path) {
    GameObject& row = Find(from, path);
    const Transform& t = row.transform();
    auto* element = row.AddComponent<UIGameOverRankingElement>();
    UIGameOverRankingElement::EditorReferences& r = element->references;
    r.RectRoot = &row.RequireComponent<RectTransform>();
    r.Background = &Get<Image>(t, P::GoBackground);
    r.BackgroundShadow = &Get<Image>(t, P::GoShadow);
    // Rows that are not the player's keep the background colour they were laid out with.
    r.BackgroundColor = r.Background->color();
    r.Icon = &Get<Image>(t, P::GoIcon);
    // The sprite the icon was laid out with is kept as the row's figure, so it must be read before
    // anything replaces it.
    r.Figure = r.Icon->sprite();
    r.TextMinion = &Get<Text>(t, P::GoCount);
    r.TextPseudo = &Get<Text>(t, P::GoName);
    r.FirstPositionText = &Get<Text>(t, P::GoFirst);
    r.SecondPositionText = &Get<Text>(t, P::GoSecond);
    r.ThirdPositionText = &Get<Text>(t, P::GoThird);
    r.TextPosition = &Get<Text>(t, P::GoPlace);
    r.DeathImage = &Get<Image>(t, P::GoDeath);
    r.TextRank = &Get<Text>(t, P::GoXp);
    return *element;
}
} // namespace

namespace GameOverScreenBuilder {
void Build(GameObject& gameCanvas, const UiLayout& layout, UIManager& ui, UIManager::GameOverPanels& panels) {
    UIManager* const manager = &ui;
    UiTreeBuilder::Build(
        layout.root, gameCanvas.transform(), [manager](Button& button, const std::string& name) {
            // Each known name gets one listener that forwards to the manager; with an unknown name
            // the chain falls through and the button gets none.
            UiEvent<>& click = button.onClick;
            if (name == "QUIT")
                click.AddListener(*manager, [manager] { manager->CALLBACK_BUTTON_QUIT(); });
            else if (name == "FS_TIMER")
                click.AddListener(*manager, [manager] { manager->CALLBACK_BUTTON_FS_TIMER(); });
            else if (name == "FS_DEAD")
                click.AddListener(*manager, [manager] { manager->CALLBACK_BUTTON_FS_DEAD(); });
            else if (name == "FS_CONTINUE")
                click.AddListener(*manager, [manager] { ContinueFullScreen(*manager); });
            else if (name == "DOUBLE_XP")
                click.AddListener(*manager, [manager] { manager->DoubleXPVideo(); });
            else if (name == "KEEP_MATCH")
                click.AddListener(*manager, [manager] { manager->CALLBACK_BUTTON_KEEP_MATCH(); });
        });

    // The panel is the first child of the layout's root, so the layout needs at least one child.
    // The remaining lookups start from this panel, which keeps them inside this set.
    GameObject& panel = Find(gameCanvas.transform(), layout.root.children.front().name);
    const Transform& root = panel.transform();
    panels.GameOver = &panel;
    panels.GameOverDead = &Find(root, P::Dead);
    panels.GameOverDeathPopUp = &Get<RectTransform>(root, P::DeathPopUp);
    panels.KillerText = &Get<Text>(root, P::KillerText);
    panels.YouvebeenKilledText = &Get<Text>(root, P::KilledByText);
    // Set once here: in Chinese the line is rewritten with the killer's name inside.
    panels.YouvebeenKilledText->SetText(LocalizationManager::Get("_KILLED_BY_LABEL"));
    panels.RankText = &Get<Text>(root, P::RankText);
    panels.DeathPositionText = &Get<Text>(root, P::DeathPositionText);
    panels.GameOverTimer = &Find(root, P::Timer);
    panels.GameOverTimerPopUp = &Get<RectTransform>(root, P::TimerPopUp);
    panels.GameOverTransition = &Find(root, P::Transition);
    panels.GameOverTransitionText = &Get<Text>(root, P::TransitionText);
    panels.GameOverTransitionRect = &Get<RectTransform>(root, P::TransitionRect);
    panels.RVButton = &Find(root, P::RVButton);
    // Rows are appended in the order the layout lists them. The list isn't cleared first, so
    // filling the same struct twice would leave the earlier rows in front.
    for (const std::string& row : P::Rows(layout.root.children.front(), P::Table))
        panels.goRankingElements.push_back(&WireRow(root, row));
    panels.TouchToContinue = &Get<Text>(root, P::TouchToContinue);
    panels.RewardBox = &Find(root, P::RewardBox);
    panels.Reward = &Get<Text>(root, P::Reward);
    panels.GameOverRewardSlot = &Find(root, P::RewardSlot);
    panels.KeepMatch = &Find(root, P::KeepMatch);
    panels.KeptMatch = &Get<Text>(root, P::KeptMatch);
}
} // namespace GameOverScreenBuilder
