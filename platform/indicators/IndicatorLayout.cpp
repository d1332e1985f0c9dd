/*
 * Tidies the faces of the registered indicators once a frame, in two passes. The first gathers the
 * edge images now shown, has EdgeSpread::Resolve part them and moves those whose centre changed.
 * The second sets the opacity of the on-screen images by whether they cover the kept one.
 * Indicators and rectangles are held through Ref and tested for null before use, so an entry that
 * yields none is skipped.
 */
#include "platform/indicators/IndicatorLayout.h"

#include "platform/indicators/EdgeSpread.h"
#include "platform/indicators/OffScreenIndicator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {
bool Shows(const RectTransform& rect) {
    const Canvas* canvas = rect.canvas();
    // A rectangle without a canvas counts as shown when its object is active.
    return rect.gameObject().activeInHierarchy() && (!canvas || canvas->isActiveAndEnabled());
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

CanvasGroup& Fader(RectTransform& face) {
    GameObject& object = face.gameObject();
    CanvasGroup* group = object.GetComponent<CanvasGroup>();
    return group ? *group : *object.AddComponent<CanvasGroup>();
}
} // namespace

void IndicatorLayout::Add(OffScreenIndicator& indicator) {
    // An indicator listed twice would enter the spreading as two faces and be pushed away from its
    // own place.
    for (const Ref<OffScreenIndicator>& known : _indicators)
        if (known.get() == &indicator)
            return;
    _indicators.emplace_back(&indicator);
    // Made now, not during a frame's layout.
    if (RectTransform* face = indicator.OnScreenImage())
        Fader(*face);
}

void IndicatorLayout::KeepClearOf(RectTransform& rect) {
    _keepClear.emplace_back(&rect);
}

void IndicatorLayout::KeepInView(OffScreenIndicator& indicator) {
    _keptInView = &indicator;
}

void IndicatorLayout::LateUpdate() {
    SpreadEdgeImages();
    UncoverKeptInView();
}

float IndicatorLayout::PixelsPerUnit() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1;
}

void IndicatorLayout::SpreadEdgeImages() const {
    std::vector<OffScreenIndicator*> shown;
    std::vector<EdgeSpread::Face> faces;
    for (const Ref<OffScreenIndicator>& ref : _indicators)
        if (OffScreenIndicator* indicator = ref.get())
            if (const RectTransform* face = indicator->ShownEdgeImage()) {
                const Rect rect = face->screenRect();
                // Both lists grow together and Resolve returns one centre per face in order, so
                // one index serves all three below.
                shown.push_back(indicator);
                faces.push_back({indicator->EdgeTrack(), rect.center(), rect.size()});
            }
    if (faces.empty())
        return;
    std::vector<Rect> keepClear;
    for (const Ref<RectTransform>& ref : _keepClear)
        if (const RectTransform* rect = ref.get(); rect && Shows(*rect))
            keepClear.push_back(rect->screenRect());
    // Rectangles are in pixels but the gap is in canvas units: a gap of 8 at a scale of 1.5
    // becomes 12.
    const std::vector<Vector2> centres = EdgeSpread::Resolve(faces, keepClear, gap * PixelsPerUnit());
    for (size_t i = 0; i < shown.size(); ++i)
        if (centres[i] != faces[i].wanted)
            shown[i]->MoveEdgeImage(centres[i]);
}

// The kept face's target stands below it, about a face's height down.
void IndicatorLayout::UncoverKeptInView() const {
    const OffScreenIndicator* kept = _keptInView.get();
    const RectTransform* keptFace = kept ? kept->OnScreenImage() : nullptr;
    const bool keptShows = kept && kept->IsOnScreen() && keptFace && Shows(*keptFace);
    Rect guarded;
    if (keptShows) {
        const Rect face = keptFace->screenRect();
        // Lowering y by one height and doubling the height leaves the top edge where it was: y 200
        // and height 50 guard 150 to 250.
        guarded = {face.x, face.y - face.height, face.width, face.height * 2};
    }
    for (const Ref<OffScreenIndicator>& ref : _indicators) {
        const OffScreenIndicator* indicator = ref.get();
        RectTransform* face = indicator ? indicator->OnScreenImage() : nullptr;
        // The kept face lies within its own guarded area and would fade itself.
        if (!face || indicator == kept)
            continue;
        const bool covers = keptShows && indicator->IsOnScreen() && Overlap(face->screenRect(), guarded);
        // Written on each pass, not just when covering, so a face turns opaque again once it moves
        // off or the kept one hides.
        Fader(*face).alpha = covers ? coveringAlpha : 1;
    }
}
