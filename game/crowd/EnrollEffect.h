#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

// The burst shown where a unit joins a crowd, on a pooled object.
class EnrollEffect : public Component {
public:
    virtual void SpawnFX(const Color& color, const Vector3& position) = 0;
};
