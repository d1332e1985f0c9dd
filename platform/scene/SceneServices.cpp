/*
 * Keeps one list of the hooks that services registered and, at each engine event, runs the
 * matching hook of each in registration order; a hook left null is skipped.
 */
#include "platform/scene/SceneServices.h"

#include <vector>

namespace {
// Filled while the program's statics are initialised, before any engine exists.
std::vector<SceneServices::Hooks>& Registered() {
    // Built at the first Register call, so registering works whatever order the files' statics are
    // initialised in.
    static std::vector<SceneServices::Hooks> hooks;
    return hooks;
}
} // namespace

bool SceneServices::Register(const Hooks& hooks) {
    Registered().push_back(hooks);
    return true;
}

void SceneServices::ResetAll() {
    for (const Hooks& hooks : Registered())
        if (hooks.atLaunch)
            hooks.atLaunch();
}

void SceneServices::RenewForScene() {
    for (const Hooks& hooks : Registered())
        if (hooks.atSceneLoad)
            hooks.atSceneLoad();
}

void SceneServices::StepAfterTimedRoutines(float deltaTime) {
    for (const Hooks& hooks : Registered())
        if (hooks.afterTimedRoutines)
            hooks.afterTimedRoutines(deltaTime);
}
