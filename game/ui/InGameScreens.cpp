#include "game/ui/InGameScreens.h"

#include "game/ui/GameOverScreenBuilder.h"
#include "game/ui/HudScreenBuilder.h"
#include "game/ui/UIManager.h"

void BuildInGameScreens(GameObject& gameCanvas, const UiLayouts& layouts, UIManager& ui) {
    HudScreenBuilder::Build(gameCanvas, layouts.hud, ui);
    GameOverScreenBuilder::Build(gameCanvas, layouts.gameOver, ui, ui.references.gameOver);
    GameOverScreenBuilder::Build(gameCanvas, layouts.gameOverGetReward, ui, ui.references.gameOverGetReward);
    // A skin unlocked as the match ends shows over the game-over screens.
    ui.references.SkinPopUpCanvas->transform().SetAsLastSibling();
}
