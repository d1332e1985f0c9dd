#pragma once

// The process-wide services beside the engine (input, the interface's events, tweens,
// physics, the publisher SDK, sound) tell it here how they go back to their state at
// launch, what a scene load renews and what steps with the frame: the engine runs them
// without including them. A service registers from the file that holds its state, with
// a namespace-scope constant: wherever that state is linked into a program, its hooks are.
namespace SceneServices {
struct Hooks {
    void (*atLaunch)() = nullptr;    // an engine is created or destroyed
    void (*atSceneLoad)() = nullptr; // a scene is loaded
    // Each frame, after the routines waiting for a frame or for seconds.
    void (*afterTimedRoutines)(float deltaTime) = nullptr;
};

// Returns true, to initialise that constant.
bool Register(const Hooks& hooks);
void ResetAll();
void RenewForScene();
void StepAfterTimedRoutines(float deltaTime);
} // namespace SceneServices
