/*
 * Keeps items sorted by start time and moves a playhead over them. ShowCycle turns a cycle and a
 * time into a playhead position, and MoveTo then walks the items forwards or backwards to it. Each
 * item remembers whether it was reached and which local time it last showed, so unchanged children
 * are left alone and a callback fires once per forward pass. Showing an item can run code that
 * kills this sequence, hence the killed() checks.
 */
#include "platform/tween/SequenceTweener.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

void SequenceTweener::Append(TweenId tween, double span) {
    // With a duration of 2, a tween of span 3 runs from 2 to 5, and a Join after it also starts at
    // 2.
    _lastTweenStart = _duration;
    AddItem({_duration, span, tween, {}});
}

void SequenceTweener::Join(TweenId tween, double span) {
    AddItem({_lastTweenStart, span, tween, {}});
}

void SequenceTweener::Insert(double atTime, TweenId tween, double span) {
    _lastTweenStart = atTime;
    AddItem({atTime, span, tween, {}});
}

void SequenceTweener::AppendInterval(double seconds) {
    // A pause is only extra duration without an item, so one at the end still lengthens the cycle.
    _duration += seconds;
}

void SequenceTweener::AppendCallback(std::function<void()> callback) {
    AddItem({_duration, 0, {}, std::move(callback)});
}

void SequenceTweener::InsertCallback(double atTime, std::function<void()> callback) {
    AddItem({atTime, 0, {}, std::move(callback)});
}

void SequenceTweener::PrependInterval(double seconds) {
    for (Item& item : _items) {
        item.start += seconds;
    }
    _duration += seconds;
    _lastTweenStart += seconds;
}

bool SequenceTweener::IsTargetAlive() const {
    if (!Tweener::IsTargetAlive()) {
        return false;
    }
    return std::all_of(_items.begin(), _items.end(), [](const Item& item) {
        const Tweener* child = TweenManager::Find(item.tween);
        // A child that was killed on its own leaves a gap and does not end the sequence; callback
        // items have no tween and pass the same way.
        return !child || child->IsTargetAlive();
    });
}

void SequenceTweener::ReleaseChildren() {
    for (const Item& item : _items) {
        TweenManager::Release(item.tween);
    }
}

void SequenceTweener::ShowCycle(int64_t cycle, double time) {
    if (cycle < _cycle) {
        // Only a parent playing backwards asks for an earlier cycle: replay from the start.
        ShowStart();
    }
    while (_cycle < cycle) {
        // Each skipped cycle is played to its end, so a long frame still fires the callbacks in
        // it.
        MoveTo(TimelineAt(_cycle, _duration));
        if (killed()) {
            return;
        }
        ++_cycle;
        if (loopType() == LoopType::Restart) {
            RewindItems();
        }
    }
    // In a backward cycle of duration 5, time 1 puts the playhead at 4.
    MoveTo(TimelineAt(cycle, time));
}

void SequenceTweener::ShowStart() {
    RewindItems();
    _cycle = 0;
}

void SequenceTweener::AddItem(Item item) {
    _duration = std::max(_duration, item.start + item.span);
    const auto after = std::upper_bound(_items.begin(), _items.end(), item.start,
                                        [](double start, const Item& other) { return start < other.start; });
    _items.insert(after, std::move(item));
}

void SequenceTweener::MoveTo(double timeline) {
    if (timeline >= _timeline) {
        MoveForward(timeline);
    } else {
        MoveBackward(timeline);
    }
    _timeline = timeline;
}

void SequenceTweener::MoveForward(double timeline) {
    for (Item& item : _items) {
        if (item.start > timeline) {
            return;
        }
        // Clamping lands a long step on the child's exact end: start 2, span 3 and playhead 6 give
        // 3, not 4.
        const double local = std::min(timeline - item.start, item.span);
        // A callback's local time stays 0, so reached alone decides whether it fires.
        if (item.reached && local == item.local) {
            continue;
        }
        item.reached = true;
        item.local = local;
        Show(item);
        if (killed()) {
            return;
        }
    }
}

void SequenceTweener::MoveBackward(double timeline) {
    // Later items are undone first, so where several drive one value the earliest has the last
    // word.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        Item& item = *it;
        if (!item.reached) {
            continue;
        }
        // Clearing reached arms a callback to fire again on the next forward pass.
        if (timeline <= item.start) {
            item.reached = false;
            item.local = 0;
            if (Tweener* child = TweenManager::Find(item.tween)) {
                child->Rewind();
            }
            continue;
        }
        const double local = std::min(timeline - item.start, item.span);
        if (local != item.local) {
            item.local = local;
            Show(item);
            if (killed()) {
                return;
            }
        }
    }
}

void SequenceTweener::Show(Item& item) {
    if (item.callback) {
        item.callback();
    } else if (Tweener* child = TweenManager::Find(item.tween)) {
        child->Goto(item.local);
    }
}

void SequenceTweener::RewindItems() {
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (!it->reached) {
            continue;
        }
        it->reached = false;
        it->local = 0;
        if (Tweener* child = TweenManager::Find(it->tween)) {
            child->Rewind();
        }
    }
    // The next MoveTo then counts as forward from the start.
    _timeline = 0;
}
