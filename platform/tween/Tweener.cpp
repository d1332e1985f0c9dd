#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

void Tweener::Goto(double position) {
    _position = position;
    if (!IsTargetAlive()) {
        return;
    }
    if (position < _delay) {
        if (_started) {
            ShowStart();
        }
        _completed = false;
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (_killed) {
            return;
        }
    }
    const CyclePoint point = CycleAt(position - _delay);
    ShowCycle(point.cycle, point.time);
    if (_killed) {
        return;
    }
    if (_onUpdate) {
        _onUpdate();
        if (_killed) {
            return;
        }
    }
    if (position >= Span()) {
        Finish();
    } else {
        _completed = false;
    }
}

void Tweener::Complete() {
    if (_completed) {
        return;
    }
    Goto(CompletionPosition());
    // Endless loops never reach their span, so their end is declared here.
    if (!_killed && IsTargetAlive()) {
        Finish();
    }
}

void Tweener::Rewind() {
    ShowStart();
    _position = 0;
    _completed = false;
}

void Tweener::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : count;
    _loopType = type;
}

double Tweener::Span() const {
    if (IsEndless()) {
        return std::numeric_limits<double>::infinity();
    }
    return _delay + std::max(0.0, CycleDuration()) * static_cast<double>(FiniteLoops());
}

double Tweener::Elapsed() const {
    return std::clamp(_position - _delay, 0.0, Duration());
}

Tweener::CyclePoint Tweener::CycleAt(double played) const {
    const double length = std::max(0.0, CycleDuration());
    if (length == 0 || (!IsEndless() && played >= length * static_cast<double>(FiniteLoops()))) {
        return {FiniteLoops() - 1, length};
    }
    if (played <= 0) {
        return {0, 0};
    }
    // A cycle owns its end instant, so a boundary shows the end of the cycle just played.
    const double cycle = std::ceil(played / length) - 1;
    return {static_cast<int64_t>(cycle), std::clamp(played - cycle * length, 0.0, length)};
}

double Tweener::CompletionPosition() const {
    if (!IsEndless()) {
        return Span();
    }
    // The end of the current cycle, or of the next one when this one runs back to the start.
    int64_t last = CycleAt(std::max(0.0, _position - _delay)).cycle;
    if (IsBackward(last)) {
        ++last;
    }
    return _delay + CycleDuration() * static_cast<double>(last + 1);
}

void Tweener::Finish() {
    if (_completed) {
        return;
    }
    _completed = true;
    if (_onComplete) {
        _onComplete();
    }
}
