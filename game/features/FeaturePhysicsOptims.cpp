#include "game/features/FeaturePhysicsOptims.h"

#include "platform/physics/Physics.h"

void FeaturePhysicsOptims::OnApplyTesting() {
    // Box2D 2.4 has no settings for the Baumgarte factors (compile-time constants) nor for
    // multithreaded solving; the iteration counts and the transform syncing are all it has.
    PhysicsSettings& physics = Physics::settings();
    physics.velocityIterations = 4;
    physics.positionIterations = 2;
    physics.autoSyncTransforms = false;
}
