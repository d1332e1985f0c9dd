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

    // Who answers the grid triggers. The game's is Grid. The other two are for tests and
    // benchmarks that hold the grid against Box2D: Box2D answers them as ordinary sensors,
    // or the grid answers while each keeps an inert Box2D fixture, so that Box2D's broad
    // phase, whose order every step and query result depends on, stays as with sensors.
    // Set before any collider joins the world.
    enum class GridTriggers { Grid, Box2D, GridBesideInertBox2D };
    GridTriggers gridTriggers = GridTriggers::Grid;

    // Who steps the bodies: the crowd solver, made for many circles without friction (the
    // units), or Box2D. Box2D keeps the static world and the queries either way.
    // Read as a body joins the world; set it before any does.
    enum class Solver { Box2D, Crowd };
    Solver solver = Solver::Crowd;
    // The crowd solver's share of an overlap it undoes each step (Box2D's is 0.2): higher
    // packs crowds tighter and pushes harder.
    float crowdStiffness = 0.2f;
};
