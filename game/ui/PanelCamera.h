#pragma once
#include <functional>

#include "platform/core/Vector3.h"

class GameObject;
class RectTransform;

// The camera of a screen whose panel slides over part of the view. The crowd stands at the
// origin of the rig that follows it; the camera keeps its angle and moves to where the crowd
// shows in the part of the screen the panel leaves free, then back to where it stood.
namespace PanelCamera {
// Slides the camera (the object holding it) to show the crowd in the middle of the part of the
// screen the panel leaves free once it rests at `restingY`, with `span` ground units across
// that part's shorter side.
void SlideBeside(GameObject* camera, const RectTransform* panel, float restingY, float span, float seconds);
// Slides the camera's local position to `to`; `done` runs when it arrives, or at once
// without a camera, so that what waits on the slide never waits forever.
void Slide(GameObject* camera, const Vector3& to, float seconds, std::function<void()> done);
} // namespace PanelCamera
