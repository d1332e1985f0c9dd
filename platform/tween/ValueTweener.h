/*
 * Turns a point in a cycle into a value: the base class picks the cycle and time, ShowCycle makes
 * them an eased fraction, and Interpolate blends start and end for the setter. The start value is
 * read in Begin, which Goto runs before the first ShowCycle.
 */
#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Quaternion.h"
#include "platform/tween/Tweener.h"

// Moves one value from what its getter reads when the tween starts to an end value.
template <class T> class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTweener(Getter getter, Setter setter, const T& endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _to(endValue),
          _duration(duration > 0 ? duration : 0) {}

protected:
    double CycleDuration() const override { return _duration; }
    void Begin() override { _from = _getter(); }
    void ShowCycle(int64_t cycle, double time) override {
        // A zero duration counts as a finished cycle, which also avoids dividing by zero.
        const float fraction = _duration > 0 ? static_cast<float>(time / _duration) : 1;
        // Backward cycles mirror time before easing: a quarter of the way in, they show the eased
        // value for 0.75.
        _setter(Interpolate(ApplyEase(ease(), IsBackward(cycle) ? 1 - fraction : fraction)));
    }
    void ShowStart() override {
        // Until Begin has run, _from is just a default T and must not reach the setter.
        if (started()) {
            _setter(_from);
        }
    }

private:
    // Unclamped, so the back eases overshoot.
    T Interpolate(float t) const {
        if constexpr (std::is_same_v<T, float>) {
            return _from + (_to - _from) * t;
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            return Quaternion::SlerpUnclamped(_from, _to, t);
        } else {
            return T::LerpUnclamped(_from, _to, t);
        }
    }

    Getter _getter;
    Setter _setter;
    T _from{};
    T _to;
    float _duration;
};
