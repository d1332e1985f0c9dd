#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// Keeps a child node in its grandparent's orientation while its parent turns about z.
class CompensateRotation final : public Component {
public:
    Ref<GameObject> t; // the parent node, taken at start; reads as none once destroyed

private:
    void Start() override;
    void Update() override;
};
