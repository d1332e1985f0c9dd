#pragma once
#include "platform/scene/Component.h"

// The home screen; its panels come with the home screen's own work.
class HomeManager final : public Component {
public:
    static HomeManager* Instance;

    void Refresh() {}
    void CheckSkinUnlock() {}

private:
    void Awake() override { Instance = this; }
    void OnDestroy() override;
};
