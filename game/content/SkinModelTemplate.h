#pragma once
#include "game/content/SkinModel.h"
#include "platform/scene/Prefab.h"
#include <string>

class Transform;

// The template of a skin's own model, built from its primitives. An instance sits under a
// unit in the place of the built-in body and with the same pose, so that steering turns
// either alike: its root carries the body's local pose and an animator (the figure bobs as
// it walks), and one node under it turns the parts back into the unit's frame. Instances
// are built inactive, as pooled copies wait.
class SkinModelTemplate {
public:
    static Prefab Build(const std::string& skinId, const SkinModel& model);
    // Puts an instance back in the template's local pose under its new parent.
    static void ApplyTemplatePose(Transform& instance);
};
