#include "game/ui/InGameFeedback.h"

#include "game/content/Tuning.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"

namespace {
// The camera looks along +z: a smaller z is nearer to it.
constexpr float RiseDistance = 3;
constexpr float RiseDuration = 1;
constexpr float FadeDelay = 0.5f;
constexpr float FadeDuration = 0.5f;
// A dark rim around the team's colour, and a light halo around that: one of the two stands
// out on any ground, and the rim from the crowd of the text's own colour.
const Color kRim{0.04f, 0.04f, 0.07f, 0.9f};

// Without the tuning (a bare scene) the switch keeps its default: on.
bool FeedbacksEnabled() {
    const Tuning* tuning = Tuning::Find();
    return !tuning || tuning->EnableFeedbacks;
}

TweenHandle RiseTo(Transform& transform, float z) {
    Transform* const t = &transform;
    return Tween::To([t] { return t->position().z; },
                     [t](const float& value) {
                         Vector3 position = t->position();
                         position.z = value;
                         t->SetPosition(position);
                     },
                     z, RiseDuration)
        .SetTarget(transform.gameObject());
}

TweenHandle FadeOut(WorldText& text) {
    WorldText* const t = &text;
    return Tween::To([t] { return t->color.a; }, [t](const float& alpha) { t->color.a = alpha; }, 0.0f,
                     FadeDuration)
        .SetTarget(text);
}
} // namespace

void InGameFeedback::Start() {
    _cam = Camera::main();
}

void InGameFeedback::SpawnFeedback(const std::string& text, const Color& color, float size,
                                   const Vector3& position) {
    if (!FeedbacksEnabled()) {
        Disable();
        return;
    }
    // The pool hands the object out before its first frame, so Start may not have run yet.
    if (!_cam)
        _cam = Camera::main();
    if (const Camera* cam = _cam.get())
        transform().SetRotation(cam->transform().rotation());

    WorldText& label = *references.Text;
    label.text = text;
    label.color = color;
    label.outline = kRim;
    label.fontSize = size;
    Transform& labelTransform = label.transform();
    labelTransform.SetPosition(position);

    // A caller may respawn a text still on screen: its old ending must not cut the new one.
    _animSequence.Kill();
    _animSequence = Sequence::Create()
                        .AppendInterval(FadeDelay)
                        .Append(FadeOut(label))
                        .Insert(0, RiseTo(labelTransform, position.z - RiseDistance))
                        .OnComplete([this] { Disable(); })
                        .SetTarget(*this);
}

void InGameFeedback::Disable() {
    _animSequence.Kill();
    gameObject().SetActive(false);
}
