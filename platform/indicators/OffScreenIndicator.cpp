/*
 * Every LateUpdate projects the object through the main camera, has IndicatorPlacement choose a
 * spot, shows one of the two images and moves it there. It leaves _onScreen and _edgeTrack behind,
 * which a layout reads through ShownEdgeImage and EdgeTrack before it shifts edge images with
 * MoveEdgeImage. Such a layout has to run after this LateUpdate, which otherwise places the image
 * anew and undoes the shift. The helpers turn screen pixels into positions within an image's
 * parent.
 */
#include "platform/indicators/OffScreenIndicator.h"

#include <algorithm>

#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/indicators/IndicatorPlacement.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace {
// SetActive is called only on a change, so an image that stays as it is costs a comparison a
// frame.
void SetShown(RectTransform& face, bool shown) {
    GameObject& object = face.gameObject();
    if (object.activeSelf() != shown)
        object.SetActive(shown);
}
// The face's pivot goes to the placement's pixel, in its parent's rectangle.
void MoveTo(RectTransform& face, const Vector2& pixel) {
    const Transform* parentTransform = face.transform().parent();
    const RectTransform* parent =
        parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    Vector2 local;
    if (!parent || !parent->ScreenPointToLocalPoint(pixel, local))
        return;
    const Rect area = parent->rect();
    const Vector2 anchor = face.anchorMin();
    // An anchored position counts from the anchor point, not from the parent's origin. With a
    // parent rectangle from x = -200, 400 wide, and an anchor of 0.5 the reference is 0, so a
    // local x of 150 stays 150; with an anchor of 0 it is -200 and gives 350.
    const Vector2 reference{area.x + area.width * anchor.x, area.y + area.height * anchor.y};
    face.SetAnchoredPosition(local - reference);
}

// The safe area, within the face's parent's rectangle when it has one.
Rect EdgeArea(const RectTransform& face) {
    const Rect safe = Screen::safeArea;
    const Transform* parentTransform = face.transform().parent();
    const RectTransform* parent =
        parentTransform ? parentTransform->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!parent)
        return safe;
    const Rect area = parent->screenRect();
    const float xMin = std::max(safe.xMin(), area.xMin()), yMin = std::max(safe.yMin(), area.yMin());
    // The outer max keeps the size from going negative when the two do not overlap: a safe area of
    // 0..1000 and a parent of 1200..1400 give 1200..1200, a width of 0.
    return Rect::MinMax(xMin, yMin, std::max(xMin, std::min(safe.xMax(), area.xMax())),
                        std::max(yMin, std::min(safe.yMax(), area.yMax())));
}
} // namespace

void OffScreenIndicator::SetImages(RectTransform* onScreen, RectTransform* offScreen) {
    _onScreenImage = onScreen;
    _offScreenImage = offScreen;
}

void OffScreenIndicator::SetPointer(RectTransform* pointer) {
    _pointer = pointer;
}

RectTransform* OffScreenIndicator::ShownEdgeImage() const {
    RectTransform* outside = _offScreenImage.get();
    // The check of activeInHierarchy also catches an image hidden by one of its ancestors, which
    // _onScreen knows nothing of.
    return outside && !_onScreen && isActiveAndEnabled() && outside->gameObject().activeInHierarchy()
               ? outside
               : nullptr;
}

void OffScreenIndicator::MoveEdgeImage(const Vector2& centre) {
    if (RectTransform* outside = _offScreenImage.get()) {
        // MoveTo places the pivot, so the centre's shift is added to the pivot's present pixel. A
        // face 80 wide at x = 100 with its pivot at 0 has its centre at 140; asked for 200, the
        // pivot goes to 160.
        const Rect shown = outside->screenRect();
        const Vector2 pivot{shown.x + shown.width * outside->pivot().x,
                            shown.y + shown.height * outside->pivot().y};
        MoveTo(*outside, pivot + (centre - shown.center()));
    }
}

void OffScreenIndicator::LateUpdate() {
    RectTransform* inside = _onScreenImage.get();
    RectTransform* outside = _offScreenImage.get();
    const Camera* camera = Camera::main();
    const Canvas* canvas = inside ? inside->canvas() : nullptr;
    // Without these the images, _onScreen and _edgeTrack stay as the last full pass left them.
    if (!inside || !outside || !camera || !canvas)
        return;
    const Vector3 viewport = camera->WorldToViewportPoint(transform().position() + worldOffset);
    const Vector2 screen{static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    // The edge image stays whole on screen, whatever its size, and within its parent's
    // rectangle (which a layout may keep clear of a banner).
    const Rect bounds = outside->screenRect();
    // Canvas units become pixels here; half the longer side is already in pixels. A margin of 10
    // at scale 2 with an 80 by 60 image gives 20 + 40 = 60.
    const float margin = edgeMargin * canvas->scaleFactor() + std::max(bounds.width, bounds.height) * 0.5f;
    const Rect edgeArea = EdgeArea(*outside);
    const IndicatorPlacement placement = IndicatorPlacement::For(viewport, screen, edgeArea, margin);
    _onScreen = placement.onScreen;
    SetShown(*inside, _onScreen);
    SetShown(*outside, !_onScreen);
    MoveTo(_onScreen ? *inside : *outside, placement.position);
    // The track of the pivot, moved to that of the face's centre.
    const Rect track = IndicatorPlacement::Track(edgeArea, margin);
    // The rectangle is read again because MoveTo has just changed it. With the edge image showing,
    // its pivot is now at the placement: at x = 60 with a pivot of 0 and a width of 80 its centre
    // is at 100, so the track shifts by 40.
    const Vector2 pivotToCentre = outside->screenRect().center() - placement.position;
    _edgeTrack = {track.x + pivotToCentre.x, track.y + pivotToCentre.y, track.width, track.height};
    if (RectTransform* pointer = _pointer.get(); pointer && !_onScreen)
        pointer->transform().SetLocalRotation(Quaternion::Euler(0, 0, placement.angle));
}
