/*
 * Steps the live root tweens each frame and decides when a dead one's memory goes. An id finds its
 * tween by slot and generation, and _roots holds the ids to step. Release makes an id stale at
 * once but parks the object in _released until _depth is 0, so a callback can kill the tween it
 * runs in.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/scene/SceneServices.h"
#include "platform/tween/Tweener.h"

std::vector<TweenManager::Slot> TweenManager::_slots;
std::vector<uint32_t> TweenManager::_freeSlots;
std::vector<TweenId> TweenManager::_roots;
std::vector<std::unique_ptr<Tweener>> TweenManager::_released;
int TweenManager::_depth = 0;
bool TweenManager::_updating = false;

TweenManager::Busy::~Busy() {
    // A completing Kill made from a callback inside Update takes _depth from 2 to 1 and frees
    // nothing; the end of Update's own Busy does.
    if (--_depth == 0) {
        DropReleased();
    }
}

void TweenManager::Update(float deltaTime) {
    if (_updating) {
        Console::Error("TweenManager::Update called from a tween callback; ignored");
        return;
    }
    _updating = true;
    {
        const Busy busy;
        const size_t count = _roots.size(); // tweens started from callbacks wait for the next frame
        for (size_t i = 0; i < count; ++i) {
            // Copied by index, since a callback that starts a tween may reallocate _roots.
            const TweenId id = _roots[i];
            Tweener* const tweener = Find(id);
            if (!tweener || tweener->nested()) {
                continue;
            }
            if (tweener->IsTargetAlive()) {
                tweener->Goto(tweener->position() + deltaTime);
            }
            if (Find(id) == tweener && (tweener->completed() || !tweener->IsTargetAlive())) {
                Release(id);
            }
        }
        std::erase_if(_roots, [](TweenId id) {
            const Tweener* const tweener = Find(id);
            return !tweener || tweener->nested();
        });
    }
    _updating = false;
}

void TweenManager::KillAll() {
    for (uint32_t slot = 0; slot < _slots.size(); ++slot) {
        Release({slot, _slots[slot].generation});
    }
    // Update is still indexing _roots up to its old count, so the list must not shrink under it;
    // the stale ids go at the end of that pass.
    if (!_updating) {
        _roots.clear();
    }
}

TweenId TweenManager::Add(std::unique_ptr<Tweener> tweener) {
    uint32_t slot = 0;
    if (_freeSlots.empty()) {
        slot = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
    _slots[slot].tweener = std::move(tweener);
    const TweenId id{slot, _slots[slot].generation};
    _roots.push_back(id);
    return id;
}

Tweener* TweenManager::Find(TweenId id) {
    if (id.slot >= _slots.size()) {
        return nullptr;
    }
    const Slot& slot = _slots[id.slot];
    return slot.generation == id.generation ? slot.tweener.get() : nullptr;
}

void TweenManager::Kill(TweenId id, bool complete) {
    Tweener* const tweener = Find(id);
    if (!tweener) {
        return;
    }
    if (complete) {
        const Busy busy;
        tweener->Complete();
    }
    // Goes by id, as the completion callback may have killed the tween already and the end of Busy
    // freed it.
    Release(id);
}

void TweenManager::Release(TweenId id) {
    Tweener* const tweener = Find(id);
    if (!tweener) {
        return;
    }
    Slot& slot = _slots[id.slot];
    std::unique_ptr<Tweener> owned = std::move(slot.tweener);
    // Slot 3 at generation 1 moves to 2, so the old id {3, 1} finds nothing. Wrapping to 1 skips
    // 0, the generation of a default id.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    _freeSlots.push_back(id.slot);
    owned->MarkKilled();
    owned->ReleaseChildren();
    _released.push_back(std::move(owned));
    if (_depth == 0) {
        DropReleased();
    }
}

void TweenManager::DropReleased() {
    // One at a time: a destroyed callback may own something whose destructor kills a tween.
    while (!_released.empty()) {
        // Taken off the list before it is destroyed at the end of the pass, so a nested release
        // finds the list consistent.
        const std::unique_ptr<Tweener> doomed = std::move(_released.back());
        _released.pop_back();
    }
}

namespace {
// A launch starts with no tween (those of objects kept across scene loads go on); tweens
// step after the timed routines.
[[maybe_unused]] const bool registered = SceneServices::Register(
    {.atLaunch = &TweenManager::KillAll, .afterTimedRoutines = &TweenManager::Update});
} // namespace
