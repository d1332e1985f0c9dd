/*
 * Dresses one leader's marker and keeps its number and size in step with the crowd. Awake measures
 * the screen into _initScale, Dress colours and names the faces and hands them to the indicator,
 * and SetMinionCount rescales the faces and swaps the count frames. _shownCount holds the last
 * number drawn, so an unchanged count costs nothing more than a comparison. An object or component
 * that is not set is passed over.
 */
#include "game/ui/UIArrowhead.h"

#include <algorithm>

#include "game/content/Tuning.h"
#include "game/content/UiSprites.h"
#include "game/progress/RankManager.h"
#include "platform/core/Mathf.h"
#include "platform/indicators/IndicatorLayout.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/localisation/LocalizationManager.h"
#include "platform/ui/Screen.h"

namespace {
// The frame behind the count widens with each digit.
constexpr float kSingleDigitWidth = 113.85f;
constexpr float kDoubleDigitWidth = 144.9f;
constexpr float kTripleDigitWidth = 182.85f;
constexpr float kQuadrupleDigitWidth = 220.8f;
// Markers are drawn at full size on a screen 1920 pixels long, for crowds of 1000 and more.
constexpr float kReferenceScreenHeight = 1920;
constexpr float kFullSizeCrowd = 1000;
// The gap between the screen's edge and an edge arrow, in marker units.
constexpr float kEdgeMargin = 16;

// Gives null when the marker has too few children, so the index never reaches past the last one.
RectTransform* ChildRect(const Transform& parent, int index) {
    return index < parent.childCount() ? parent.GetChild(index)->gameObject().GetComponent<RectTransform>()
                                       : nullptr;
}

void SetGraphicEnabled(Component* component, bool enabled) {
    if (component)
        component->SetEnabled(enabled);
}

void SetFaceScale(const Ref<GameObject>& face, float scale) {
    if (GameObject* object = face.get())
        object->transform().SetLocalScale({scale, scale, scale});
}

void SetCountFrame(Image* background, const std::shared_ptr<const Sprite>& sprite, float width) {
    if (!background)
        return;
    background->SetSprite(sprite);
    if (RectTransform* rect = background->GetComponent<RectTransform>()) {
        // Only the width follows the digits; the height stays as the marker was laid out.
        const Vector2 size = rect->sizeDelta();
        if (size.x != width)
            rect->SetSizeDelta({width, size.y});
    }
}
} // namespace

// The screen's long side: a window turned on its side keeps its markers' size.
// A marker made under a hidden canvas wakes when the canvas shows, after the leader has
// already set its count: the next count rescales it.
void UIArrowhead::Awake() {
    // The cast comes before the division to keep the fraction: a long side of 1920 gives 1, one of
    // 1280 about 0.67.
    _initScale = static_cast<float>(std::max(Screen::width, Screen::height)) / kReferenceScreenHeight;
    _shownCount = -1;
}

// The look needs no indicator and is set first; the steps after the null check tie the faces to
// it. The marker must already have its parent and its keptInView flag, as both are read here.
void UIArrowhead::Dress(const TeamLook& look, const std::string& name, int rank,
                        OffScreenIndicator* indicator) {
    SetColor(look.Text);
    SetMark(look.Mark);
    SetPlayerName(name);
    SetRankImage(rank);
    if (!indicator)
        return;
    // The marker's first child shows over the leader, its second at the screen's edge.
    const Transform& root = transform();
    indicator->SetImages(ChildRect(root, 0), ChildRect(root, 1));
    if (const Image* arrow = references.OutsideArrowImage.get())
        indicator->SetPointer(arrow->GetComponent<RectTransform>());
    // The gap shrinks with the marker: at a scale of 0.5 it is 16 * 0.5 = 8. Until Awake has run,
    // InitScale still gives its starting value of 1.
    indicator->edgeMargin = kEdgeMargin * InitScale();
    const Transform* canvas = root.parent();
    if (IndicatorLayout* layout = canvas ? canvas->gameObject().GetComponent<IndicatorLayout>() : nullptr) {
        layout->Add(*indicator);
        if (keptInView)
            layout->KeepInView(*indicator);
    }
}

void UIArrowhead::SetPlayerName(const std::string& n) {
    Text* name = references.InsideNameText.get();
    if (!name)
        return;
    if (Tuning::Get().HidePseudos) {
        name->SetText("");
        return;
    }
    // Languages other than Chinese keep the font size the marker was laid out with.
    name->SetText(n);
    if (LocalizationManager::CurrentLanguage() == "Chinese")
        name->SetFontSize(ChineseNameSize);
}

void UIArrowhead::SetRankImage(int rank) {
    Image* medal = references.RankImage.get();
    if (!medal)
        return;
    // Without a rank manager, or with an empty rank list, the medal keeps the picture and colour
    // it has.
    if (const RankManager* ranks = RankManager::Find(); ranks && !ranks->RankInfos.empty()) {
        const RankMedal& shown = ranks->GetRankInfos(rank).medal;
        medal->SetSprite(UiSprites::Get(UiSprites::MedalName(shown.tier, shown.step)));
        medal->SetColor(shown.color);
    }
    if (Tuning::Get().HidePseudos)
        medal->SetEnabled(false);
}

// The two count texts are not in the list, so they keep their own colour on the coloured frames.
void UIArrowhead::SetColor(const Color& c) {
    for (Graphic* graphic : {static_cast<Graphic*>(references.InsideArrowImage.get()),
                             static_cast<Graphic*>(references.InsideNameText.get()),
                             static_cast<Graphic*>(references.InsideCountBackground.get()),
                             static_cast<Graphic*>(references.OutsideArrowImage.get()),
                             static_cast<Graphic*>(references.OutsideCountBackground.get())})
        if (graphic)
            graphic->SetColor(c);
    // Only the face over the leader loses its counter; the arrow at the screen's edge keeps its
    // own.
    if (Tuning::Get().HideCounter) {
        SetGraphicEnabled(references.InsideArrowImage.get(), false);
        SetGraphicEnabled(references.InsideCountBackground.get(), false);
        SetGraphicEnabled(references.InsideMinionCount.get(), false);
    }
}

void UIArrowhead::SetMark(const std::string& mark) {
    // The picture decides both steps below: without one the badges are turned off and the images
    // keep their last sprite, unseen.
    const std::shared_ptr<const Sprite> picture = mark.empty() ? nullptr : UiSprites::Get(mark);
    for (const auto& [badge, image] :
         {std::pair{references.InsideBadge.get(), references.InsideMark.get()},
          std::pair{references.OutsideBadge.get(), references.OutsideMark.get()}}) {
        if (badge)
            badge->SetActive(picture != nullptr);
        if (image && picture)
            image->SetSprite(picture);
    }
}

void UIArrowhead::SetMinionCount(int count) {
    // The leader counts as one of its crowd: 0 followers show as 1.
    const int n = count + 1;
    // Called every frame: the texts and frames change only with the count.
    if (n == _shownCount)
        return;
    _shownCount = n;
    // Grows from about half size to full size at 1000: with _initScale at 1, n = 500 gives 0.75.
    const float scale = _initScale * Mathf::Lerp(0.5f, 1, static_cast<float>(n) / kFullSizeCrowd);
    SetFaceScale(references.InsideScreenObject, scale);
    SetFaceScale(references.OutsideScreenObject, scale);
    const EditorReferences& r = references;
    // The frame is chosen by the number shown, not by the followers: 9 followers show as 10 and
    // take the two-digit frame. The reference keeps the temporary pair alive, so both calls below
    // can use its sprite.
    const auto& [sprite, width] = n >= 1000  ? std::pair{r.QuadrupleDigitSprite, kQuadrupleDigitWidth}
                                  : n >= 100 ? std::pair{r.TripleDigitSprite, kTripleDigitWidth}
                                  : n >= 10  ? std::pair{r.DoubleDigitSprite, kDoubleDigitWidth}
                                             : std::pair{r.SingleDigitSprite, kSingleDigitWidth};
    SetCountFrame(r.InsideCountBackground.get(), sprite, width);
    SetCountFrame(r.OutsideCountBackground.get(), sprite, width);
    const std::string shown = std::to_string(n);
    if (Text* inside = r.InsideMinionCount.get())
        inside->SetText(shown);
    if (Text* outside = r.OutsideMinionCount.get())
        outside->SetText(shown);
}
