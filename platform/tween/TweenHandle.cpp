/*
 * Forwards settings and queries to the tweener that the id names, looking it up afresh on every
 * call instead of keeping a pointer. A stale id finds nothing, so setters still return the handle
 * for chaining and queries give false or 0.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/scene/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tweener* const tweener = Find()) {
        tweener->SetEase(ease);
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tweener* const tweener = Find()) {
        tweener->SetDelay(seconds);
    }
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    if (Tweener* const tweener = Find()) {
        tweener->SetLoops(count, type);
    }
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (Tweener* const tweener = Find()) {
        // The tweener receives the target's Life() value, not a pointer to the object.
        tweener->SetTarget(target.Life());
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tweener* const tweener = Find()) {
        tweener->OnUpdate(std::move(callback));
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tweener* const tweener = Find()) {
        tweener->OnComplete(std::move(callback));
    }
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    TweenManager::Kill(_id, complete);
}

bool TweenHandle::IsActive() const {
    return Find() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tweener* const tweener = Find();
    // A completed tween can still be found until it is released, for instance a child whose
    // sequence is still running, so completion is tested separately.
    return tweener && tweener->started() && !tweener->completed();
}

float TweenHandle::Elapsed() const {
    const Tweener* const tweener = Find();
    return tweener ? static_cast<float>(tweener->Elapsed()) : 0;
}

float TweenHandle::Duration() const {
    const Tweener* const tweener = Find();
    return tweener ? static_cast<float>(tweener->Duration()) : 0;
}

Tweener* TweenHandle::Find() const {
    // The pointer is for immediate use: a callback may release the tween.
    return TweenManager::Find(_id);
}
