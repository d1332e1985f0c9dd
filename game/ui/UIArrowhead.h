#pragma once
#include <memory>
#include <string>

#include "game/crowd/LeaderMarker.h"
#include "platform/core/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

// The marker of one leader: a badge with its name, rank medal and crowd size over the
// leader, or an arrow with the crowd size at the screen edge while the leader is out of
// view (the leader's screen-edge indicator picks the face); with the colour-safe palette
// each face shows the team's mark too.
class UIArrowhead final : public LeaderMarker {
public:
    struct EditorReferences {
        Ref<RectTransform> RectRoot;
        Ref<GameObject> InsideScreenObject;
        Ref<Text> InsideMinionCount;
        Ref<Text> InsideNameText;
        Ref<Image> InsideArrowImage;
        Ref<Image> InsideCountBackground;
        Ref<Image> RankImage;
        Ref<GameObject> OutsideScreenObject;
        Ref<Text> OutsideMinionCount;
        Ref<Image> OutsideArrowImage;
        Ref<Image> OutsideCountBackground;
        Ref<GameObject> InsideBadge;
        Ref<Image> InsideMark;
        Ref<GameObject> OutsideBadge;
        Ref<Image> OutsideMark;
        std::shared_ptr<const Sprite> SingleDigitSprite;
        std::shared_ptr<const Sprite> DoubleDigitSprite;
        std::shared_ptr<const Sprite> TripleDigitSprite;
        std::shared_ptr<const Sprite> QuadrupleDigitSprite;
    };

    // Names in Chinese are drawn larger: their glyphs are denser.
    static constexpr int ChineseNameSize = 90;

    EditorReferences references;
    // The player's: other markers over it fade.
    bool keptInView = false;

    void SetPlayerName(const std::string& n);
    void SetRankImage(int rank);
    void SetColor(const Color& c);
    // The team's mark on both faces; none (empty) hides the badges.
    void SetMark(const std::string& mark);
    void SetMinionCount(int count) override;
    void Dress(const TeamLook& look, const std::string& name, int rank,
               OffScreenIndicator* indicator) override;

    float InitScale() const { return _initScale; }

private:
    void Awake() override;

    float _initScale = 1;
    int _shownCount = -1;
};
