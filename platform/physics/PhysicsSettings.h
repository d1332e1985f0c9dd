#pragma once

// Tuning of the physics world, read at every step.
//
// Of the tunings the game's physics switch asks for, Box2D 2.4 offers the iteration
// counts and the choice of when transforms are taken up. Two have no equivalent:
// the Baumgarte factors (b2_baumgarte and b2_toiBaumgarte are compile-time constants of
// the library) and multithreaded solving (Box2D 2.4 steps on the calling thread).
struct PhysicsSettings {
    int velocityIterations = 8;
    int positionIterations = 3;
    // Off: a dense crowd step costs about ten times more with it, and units move far
    // less than their radius per frame.
    bool continuousCollision = false;
    // On: every query first takes up the transforms moved since the last step. Off:
    // queries see the world as of the last step or SyncTransforms(); colliders enabled
    // or changed since are seen either way.
    bool autoSyncTransforms = true;
};
