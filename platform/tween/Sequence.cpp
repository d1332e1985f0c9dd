/*
 * Builds a timeline through a handle: each call first resolves the id to a tweener that may still
 * be changed, then places the new item on it. A tween passes one more gate, Adopt, which checks
 * it, marks it nested and returns its length. Editable comes first so that a tween is not marked
 * nested for a sequence that cannot take it. A refused call leaves the timeline as it was and the
 * chain goes on.
 */
#include "platform/tween/Sequence.h"

#include <memory>
#include <string>

#include "platform/core/Console.h"
#include "platform/scene/Object.h"
#include "platform/tween/SequenceTweener.h"
#include "platform/tween/TweenManager.h"

Sequence Sequence::Create() {
    return Sequence(TweenManager::Add(std::make_unique<SequenceTweener>()));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceTweener* const sequence = Editable()) {
        // A span of 0 is accepted; only a negative one means refusal.
        if (const double span = Adopt(tween); span >= 0) {
            sequence->Append(tween.id(), span);
        }
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceTweener* const sequence = Editable()) {
        if (const double span = Adopt(tween); span >= 0) {
            sequence->Join(tween.id(), span);
        }
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (SequenceTweener* const sequence = Editable()) {
        if (const double span = Adopt(tween); span >= 0) {
            sequence->Insert(atTime, tween.id(), span);
        }
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceTweener* const sequence = Editable()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceTweener* const sequence = Editable()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceTweener* const sequence = Editable()) {
        sequence->InsertCallback(atTime, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceTweener* const sequence = Editable()) {
        sequence->PrependInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    TweenHandle::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
    TweenHandle::SetLoops(count, type);
    return *this;
}

Sequence& Sequence::SetTarget(const Object& target) {
    TweenHandle::SetTarget(target);
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    TweenHandle::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    TweenHandle::OnComplete(std::move(callback));
    return *this;
}

SequenceTweener* Sequence::Editable() const {
    auto* const sequence = dynamic_cast<SequenceTweener*>(Find());
    if (!sequence) {
        return nullptr;
    }
    // The position test covers a sequence still counting down its delay, when started() is not yet
    // true.
    if (sequence->started() || sequence->position() > 0 || sequence->nested()) {
        Console::Warning("Tween sequence: cannot change a sequence that is playing or nested");
        return nullptr;
    }
    return sequence;
}

double Sequence::Adopt(const TweenHandle& tween) const {
    Tweener* const child = TweenManager::Find(tween.id());
    const char* problem = nullptr;
    if (!child) {
        problem = "the tween is no longer active";
    } else if (child == Find() || child->nested()) {
        // The first test stops a sequence from containing itself, the second stops two sequences
        // from driving one tween.
        problem = "the tween already belongs to a sequence";
    } else if (child->started() || child->position() > 0) {
        problem = "the tween has already started playing";
    } else if (child->IsEndless()) {
        // Its span would be infinite, so nothing appended after it could be reached.
        problem = "an endless tween has no end in a sequence";
    }
    if (problem) {
        Console::Warning(std::string("Tween sequence: cannot add: ") + problem);
        return -1;
    }
    // From here TweenManager::Update skips the tween and only the sequence moves it. This follows
    // the checks so that a refused tween goes on playing by itself.
    child->MarkNested();
    // The timeline stores this number, so a delay or loop count set on the child later does not
    // move its neighbours.
    return child->Span();
}
