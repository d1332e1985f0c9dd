#pragma once
#include "platform/scene/Component.h"

// The player's rank; progression comes with the rank's own work.
class RankManager final : public Component {
public:
    static RankManager* Instance;

    void Init() {}

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
