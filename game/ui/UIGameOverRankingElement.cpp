/*
 * Fills one row of the final table and slides it in. Set puts the row at its waiting place and
 * writes its texts and colours, with one bar layout for a living crowd and another for a dead one;
 * SetMark picks the icon's picture. Pop moves the row to its resting place, so it has to come
 * after Set, which would put the row back off screen.
 */
#include "game/ui/UIGameOverRankingElement.h"

#include "game/content/UiSprites.h"
#include "game/progress/RankManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UIUtils.h"

namespace {
// Rows wait behind the left edge, each lower place further out, and end in a staircase.
constexpr float WaitingX = -200;
constexpr float ShownX = 900;
constexpr float StepX = 35;
constexpr float SlideDuration = 0.3f;
// Any place after the sixth is worth what a dead crowd gets.
constexpr int DeadPlace = 10;

// A dead crowd's bar steps back to make room for its death mark.
const Vector2 LivingBackground{-339, -3};
const Vector2 LivingShadow{-200, -20};
const Vector2 DeadBackground{-450, -3};
const Vector2 DeadShadow{-310, -20};

void Place(Image& image, const Vector2& position) {
    if (RectTransform* rect = image.ExpectComponent<RectTransform>())
        rect->SetAnchoredPosition(position);
}

void Show(const Component& component, bool shown) {
    component.gameObject().SetActive(shown);
}
} // namespace

void UIGameOverRankingElement::Set(int minionCount, const std::string& pseudo, const Color& color,
                                   bool isDead, int position, bool isPlayer) {
    EditorReferences& r = references;
    // Place 0 waits at x = -200 and place 3 at -35 * 3 - 200 = -305; the y stays as laid out.
    r.RectRoot->SetAnchoredPosition(
        {-StepX * static_cast<float>(position) + WaitingX, r.RectRoot->anchoredPosition().y});
    // The player's row is the reverse of the others: white on a bar in the team's colour, not the
    // team's colour on the common bar.
    const Color& ink = isPlayer ? Color::white() : color;
    r.Icon->SetColor(ink);
    r.TextMinion->SetColor(ink);
    r.TextPseudo->SetColor(ink);
    r.Background->SetColor(isPlayer ? color : r.BackgroundColor);
    // One more than the followers, for the leader; a dead crowd's row overwrites this with x0
    // below.
    r.TextMinion->SetText("x" + std::to_string(minionCount + 1));
    r.TextPseudo->SetText(pseudo);
    Show(*r.DeathImage, isDead);
    if (isDead) {
        Show(*r.TextPosition, false);
        Place(*r.Background, DeadBackground);
        Place(*r.BackgroundShadow, DeadShadow);
        r.TextMinion->SetText("x0");
        // A dead crowd's real place plays no part in the experience shown.
        r.TextRank->SetText(std::to_string(RankManager::GetXpFromPosition(DeadPlace)));
        return;
    }
    // The experience is looked up by a place counted from 1, while position counts from 0.
    r.TextRank->SetText(std::to_string(RankManager::GetXpFromPosition(position + 1)));
    Place(*r.Background, LivingBackground);
    Place(*r.BackgroundShadow, LivingShadow);
    ShowPlace(position);
}

void UIGameOverRankingElement::SetMark(const std::string& mark) {
    references.Icon->SetSprite(mark.empty() ? references.Figure : UiSprites::Get(mark));
}

void UIGameOverRankingElement::ShowPlace(int position) {
    EditorReferences& r = references;
    if (position > 2) {
        // Every later place is n + "th", as the table has always read (21th too).
        Show(*r.TextPosition, true);
        r.TextPosition->SetText(std::to_string(position + 1) + "th");
        return;
    }
    Show(*r.FirstPositionText, position == 0);
    Show(*r.SecondPositionText, position == 1);
    Show(*r.ThirdPositionText, position == 2);
    Show(*r.TextPosition, false);
}

void UIGameOverRankingElement::Pop(float delay, int spot) {
    // Goes by the row's spot, not the crowd's place, so a table that skips crowds has no gaps:
    // spot 2 ends at 900 - 35 * 2 = 830.
    Sequence::Create()
        .AppendInterval(delay)
        .Append(UIUtils::AnchorPosX(*references.RectRoot, ShownX - StepX * static_cast<float>(spot),
                                    SlideDuration))
        .SetTarget(*this);
}
