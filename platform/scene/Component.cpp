/*
 * Passes a component's requests on to the engine of its object, which keeps the live state and the
 * routines.
 */
#include "platform/scene/Component.h"

#include "platform/core/Console.h"
#include "platform/scene/Engine.h"

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    _gameObject->engine().RefreshLive(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Deactivation stops an object's routines, so none may begin while it is inactive; the caller
    // gets a handle of id 0, which tests false.
    if (!_gameObject->activeInHierarchy() || !IsAlive()) {
        Console::Warning("a routine cannot start on the inactive object " + _gameObject->name());
        return {};
    }
    return _gameObject->engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    _gameObject->engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    _gameObject->engine().routines().StopAll(*this);
}
