#pragma once
#include "platform/scene/Component.h"

class Image;
class ParticleSystem;
class Transform;
class WorldText;

// The moving parts of the demonstration scene besides the crowd: a leader driven by the
// joystick axes (logged when they change, so tests can see them), a burst and a floating
// "+1" replayed over the crowd, a bar filling up.
class DemoEffects final : public Component {
public:
    Transform* leader = nullptr;
    ParticleSystem* burst = nullptr;
    WorldText* floatingText = nullptr;
    Image* bar = nullptr;

private:
    void Update() override;
    // Logged, so that tests see the application messages arrive.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    float _nextBurst = 0.5f;
    float _loggedHorizontal = 0;
    float _loggedVertical = 0;
};
