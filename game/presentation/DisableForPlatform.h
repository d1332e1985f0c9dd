#pragma once
#include "platform/scene/Component.h"

// Hides, when created, an interface object authored for one of the two phone systems.
class DisableForPlatform final : public Component {
public:
    // The authored values: 1 and 2. Objects marked with the first are hidden on this build.
    enum class platformEnum { PhoneSystemA = 1, PhoneSystemB = 2 };

    platformEnum platform{};

private:
    void Awake() override;
};
