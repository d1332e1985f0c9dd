#pragma once
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// One row of the final table: a bar that waits off the left edge and slides in, showing a
// crowd's place, size, name and the experience that place is worth.
class UIGameOverRankingElement final : public Component {
public:
    struct EditorReferences {
        Ref<RectTransform> RectRoot;
        Ref<Image> Background;
        Ref<Image> BackgroundShadow;
        Color BackgroundColor{0, 0, 0, 0.6f};
        Ref<Image> Icon;
        std::shared_ptr<const Sprite> Figure; // the icon's own picture, for a team without a mark
        Ref<Text> TextMinion;
        Ref<Text> TextPseudo;
        Ref<Text> FirstPositionText;
        Ref<Text> SecondPositionText;
        Ref<Text> ThirdPositionText;
        Ref<Text> TextPosition;
        Ref<Image> DeathImage;
        Ref<Text> TextRank;
    };

    EditorReferences references;

    // `position` is the 0-based place in the final order.
    void Set(int minionCount, const std::string& pseudo, const Color& color, bool isDead, int position,
             bool isPlayer);
    // The team's mark on the icon; none (empty) shows the figure.
    void SetMark(const std::string& mark);
    // `spot` is the row's index in the table: each lower row ends 35 units further left.
    void Pop(float delay, int spot);

private:
    void ShowPlace(int position);
};
