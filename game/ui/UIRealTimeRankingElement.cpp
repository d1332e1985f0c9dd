/*
 * Writes the values it is given into one ranking row, keeping no state of its own beyond the
 * widgets.
 */
#include "game/ui/UIRealTimeRankingElement.h"

#include "game/content/UiSprites.h"
#include "platform/core/Format.h"
#include "platform/scene/GameObject.h"

namespace {
const Color RowBlack{0, 0, 0, 150.0f / 255};
const Color RowHighlight{1, 1, 1, 200.0f / 255};
} // namespace

void UIRealTimeRankingElement::SetDisplay(bool s) {
    gameObject().SetActive(s);
}

void UIRealTimeRankingElement::Set(int minionCount, int position, const std::string& pseudo) {
    scoreText->SetText(Format("x{0}  {1}", minionCount + 1, pseudo));
    positionText->SetText("#" + std::to_string(position));
}

// Shares the background with SetLocalPlayer, so the later call wins: SetLocalPlayer(true) after
// this replaces the player's team colour with translucent white.
void UIRealTimeRankingElement::SetBarColor(bool isLocalPlayer, const Color& color) {
    const Color& ink = isLocalPlayer ? Color::white() : color;
    scoreText->SetColor(ink);
    icon->SetColor(ink);
    positionText->SetColor(ink);
    backgroundImage->SetColor(isLocalPlayer ? color : RowBlack);
}

void UIRealTimeRankingElement::SetLocalPlayer(bool s) {
    backgroundImage->SetColor(s ? RowHighlight : RowBlack);
}

void UIRealTimeRankingElement::SetMark(const std::string& mark) {
    // The empty case puts the figure back, so a row reused for an unmarked team does not keep the
    // previous mark.
    icon->SetSprite(mark.empty() ? figure : UiSprites::Get(mark));
}
