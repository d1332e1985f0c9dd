/*
 * Flattens the live canvases into one list of draw items. Collect hands each root canvas to a
 * single Walk, which descends the object tree and appends to the shared vector. On the way down
 * each object refines the inherited rectangle, clip, alpha and press permission, and Add combines
 * that state with each enabled graphic.
 */
#include "platform/ui/CanvasDrawList.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
// What an object takes over from its parent. Visit receives it by value, so changes reach the
// descendants but not the siblings.
struct Inherited {
    ResolvedRect rect;
    std::optional<Rect> clip;
    float alpha = 1;
    bool presses = true;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin()), yMin = std::max(a.yMin(), b.yMin());
    // Rectangles that do not overlap give a zero-size result, not an inverted one: x ranges 0 to
    // 10 and 20 to 30 yield xMin 20 and xMax max(20, 10) = 20.
    return Rect::MinMax(xMin, yMin, std::max(xMin, std::min(a.xMax(), b.xMax())),
                        std::max(yMin, std::min(a.yMax(), b.yMax())));
}

std::array<Vector2, 4> Corners(const ResolvedRect& resolved) {
    const Rect& r = resolved.rect;
    return {resolved.toScreen.Apply({r.xMin(), r.yMin()}), resolved.toScreen.Apply({r.xMin(), r.yMax()}),
            resolved.toScreen.Apply({r.xMax(), r.yMax()}), resolved.toScreen.Apply({r.xMax(), r.yMin()})};
}

class Walk {
public:
    explicit Walk(std::vector<CanvasDrawItem>& items) : _items(items) {}

    void VisitCanvas(const ::Canvas& canvas) {
        _canvas = &canvas;
        Visit(canvas.gameObject(), Inherited{RectTransform::ResolveCanvas(canvas), std::nullopt, 1, true},
              true);
    }

private:
    void Visit(const GameObject& object, Inherited state, bool isRoot) {
        if (!object.activeInHierarchy())
            return;
        if (!isRoot)
            if (const ::Canvas* nested = object.GetComponent<::Canvas>(); nested && !nested->enabled())
                return;
        // The root's rectangle already came from ResolveCanvas. An object without a RectTransform
        // passes its parent's rectangle on unchanged.
        if (!isRoot)
            if (const RectTransform* own = object.GetComponent<RectTransform>())
                state.rect = own->ResolveIn(state.rect);
        // Groups are applied before the graphics are added, so they also affect graphics on their
        // own object. Alpha 0.5 inside alpha 0.5 leaves 0.25, and once presses is false no deeper
        // group can turn it back on.
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>())
            if (group->enabled()) {
                state.alpha *= group->alpha;
                state.presses = state.presses && group->interactable && group->blocksRaycasts;
            }
        const auto corners = Corners(state.rect);
        // A mask also clips the graphics on its own object. The clip is a plain Rect, so a rotated
        // mask clips to the rectangle around its corners, not to its turned shape.
        for (const RectMask2D* mask : object.GetComponents<RectMask2D>())
            if (mask->enabled())
                state.clip =
                    state.clip ? Intersect(*state.clip, Rect::Enclosing(corners)) : Rect::Enclosing(corners);
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->enabled())
                Add(*graphic, corners, state);
        for (const Transform* child : object.transform().children())
            Visit(child->gameObject(), state, false);
    }

    void Add(Graphic& graphic, const std::array<Vector2, 4>& corners, const Inherited& state) {
        CanvasDrawItem item;
        item.canvas = _canvas;
        item.graphic = &graphic;
        // The cast to the kind that the graphic is not yields null, which tells readers of the
        // item which one to draw.
        item.image = dynamic_cast<const Image*>(&graphic);
        item.text = dynamic_cast<const Text*>(&graphic);
        item.corners = corners;
        item.clip = state.clip;
        const Color c = graphic.color(), t = graphic.tint();
        item.color = Color{c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * state.alpha};
        item.groupAlpha = state.alpha;
        // Only the groups' alpha counts here, not the graphic's own, so a fully transparent image
        // can still catch presses.
        item.takesPresses = graphic.raycastTarget() && state.presses && state.alpha > 0;
        _items.push_back(item);
    }

    std::vector<CanvasDrawItem>& _items;
    const ::Canvas* _canvas = nullptr;
};
} // namespace

std::vector<CanvasDrawItem> CanvasDrawList::Collect() {
    std::vector<CanvasDrawItem> items;
    Walk walk(items);
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        walk.VisitCanvas(*canvas);
    return items;
}
