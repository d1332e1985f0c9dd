#pragma once
#include <functional>

#include "platform/tween/TweenHandle.h"

class SequenceTweener;

// A handle to a timeline of tweens and callbacks that plays as one animation (linear
// by default). Build it before it starts, in the frame it is created: additions to a
// sequence that has begun playing are refused. A tween added here is driven by the
// sequence alone and dies with it; it must not have started playing on its own.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    static Sequence Create();

    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween last appended, joined or inserted.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    // Shifts everything later by `seconds`.
    Sequence& PrependInterval(float seconds);

    // A sequence plays its timeline linearly: ease its tweens instead.
    Sequence& SetEase(Ease ease) = delete;
    // The common settings, returning the sequence so that chains keep their type.
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart);
    Sequence& SetTarget(const Object& target);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

private:
    explicit Sequence(TweenId id) : TweenHandle(id) {}
    // The sequence if it can still be built, else null (with a console line if it is live).
    SequenceTweener* Editable() const;
    // The tween's span, or a negative value when it cannot join a sequence.
    double Adopt(const TweenHandle& tween) const;
};
