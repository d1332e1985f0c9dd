#pragma once
#include "platform/scene/Component.h"

// Keeps the bottom edge of its object's rectangle above the publisher's banner while the
// banner shows, so that nothing laid out from that edge (a hint, a button) sits under it.
// The banner keeps a fixed share of the screen's height, so its height in canvas units
// changes with the screen's shape: it is measured again every frame.
class BannerInset final : public Component {
private:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};
