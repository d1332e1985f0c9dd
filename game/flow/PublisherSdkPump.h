#pragma once
#include "platform/scene/Component.h"

// Runs the publisher SDK's adverts on real time, once per frame. The SDK keeps its state
// itself, so a fresh pump in each loaded scene carries an advert across a reload.
class PublisherSdkPump final : public Component {
private:
    void Update() override;
};
