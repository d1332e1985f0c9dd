/*
 * Parks a coroutine by writing into its promise what it waits for, when it may resume and the
 * frame it stopped in; RoutineScheduler reads these fields to pick the phase that resumes it.
 */
#include "platform/routines/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Console.h"
#include "platform/core/Time.h"

void Routine::promise_type::unhandled_exception() {
    // Rethrows the exception in flight so that typed handlers can report it; the coroutine then
    // ends as if it had returned.
    try {
        throw;
    } catch (const std::exception& e) {
        Console::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Console::Error("routine stopped by an unknown exception");
    }
}

namespace {
void Suspend(Routine::Handle handle, Routine::Wait wait, float resumeAt) {
    auto& promise = handle.promise();
    promise.wait = wait;
    promise.resumeAt = resumeAt;
    promise.suspendFrame = Time::frameCount;
}
} // namespace

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    Suspend(handle, Routine::Wait::NextFrame, 0);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    Suspend(handle, Routine::Wait::Seconds, Time::time + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle handle) const noexcept {
    Suspend(handle, Routine::Wait::EndOfFrame, 0);
}
