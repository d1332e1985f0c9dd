#pragma once
#include "platform/scene/SceneSingleton.h"

// The home screen; its panels come with the home screen's own work.
class HomeManager final : public SceneSingleton<HomeManager> {
public:
    void Refresh() {}
    void CheckSkinUnlock() {}
};
