#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Prefab.h"

class Text;
class Transform;
class UIKillNotification;
class UITextThickness;
class UITimerFeedback;

// Builds the HUD's small widgets with their child objects wired, laid out for the
// 1242×2208 reference canvas. `parent` is the in-match HUD root under the HUD canvas; each
// pop-up gets a canvas of its own filling it, switched off until its first pop.
namespace HudWidgetBuilder {
UITimerFeedback& BuildTimerFeedback(Transform& parent);
// `timerFeedback` is the pop-up it steps down for; null if there is none.
UIKillNotification& BuildKillNotification(Transform& parent, UITimerFeedback* timerFeedback);
// The template of the floating-text pool; its copies are built inactive, free for the pool.
Prefab FloatingTextPrefab();
// A copy of `label` drawn just behind it, shifted by `offset` and tinted `color`, that
// keeps showing the label's text: a drop shadow that thickens the letters.
UITextThickness& AttachTextThickness(Text& label, const Vector2& offset, const Color& color);
} // namespace HudWidgetBuilder
