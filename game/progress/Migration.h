#pragma once
#include "platform/scene/Component.h"

// Converts the marker an older version of the game left on first launch: such a player
// is a returning one to the publisher SDK.
class Migration final : public Component {
private:
    void Awake() override;
};
