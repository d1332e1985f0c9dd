#pragma once
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// One row of the live ranking: place, crowd size and leader name on a bar.
class UIRealTimeRankingElement final : public Component {
public:
    Ref<RectTransform> contentTransform;
    Ref<Text> scoreText;
    Ref<Image> backgroundImage;
    Ref<Image> icon;
    Ref<Text> positionText;
    // The icon's own picture, shown for a team without a mark.
    std::shared_ptr<const Sprite> figure;

    void SetDisplay(bool s);
    // The leader counts in the shown size: 7 followers read "x8".
    void Set(int minionCount, int position, const std::string& pseudo);
    // The player's row is filled with the team colour; the others write in it on black.
    void SetBarColor(bool isLocalPlayer, const Color& color);
    void SetLocalPlayer(bool s);
    // The team's mark on the icon; none (empty) shows the figure.
    void SetMark(const std::string& mark);
};
