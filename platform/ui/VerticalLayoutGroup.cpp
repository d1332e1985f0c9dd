/*
 * Stacks child rectangles in order, top down, in one pass over sizes and one over positions.
 * Nested groups are rebuilt before anything is measured, then children are re-anchored, then the
 * group takes its own height, and last the children are placed. Each step reads what the one
 * before it wrote, so the order matters.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {
std::vector<RectTransform*> LaidOutChildren(const Transform& parent) {
    std::vector<RectTransform*> children;
    for (const Transform* child : parent.children())
        if (child->gameObject().activeSelf())
            if (RectTransform* rect = child->gameObject().GetComponent<RectTransform>())
                children.push_back(rect);
    return children;
}

float AlignmentFraction(VerticalLayoutGroup::ChildAlignment alignment) {
    switch (alignment) {
    case VerticalLayoutGroup::ChildAlignment::Left:
        return 0;
    case VerticalLayoutGroup::ChildAlignment::Center:
        return 0.5f;
    case VerticalLayoutGroup::ChildAlignment::Right:
        return 1;
    }
    return 0;
}
} // namespace

float VerticalLayoutGroup::preferredHeight() const {
    const auto children = LaidOutChildren(transform());
    float height = padding.top + padding.bottom;
    for (const RectTransform* child : children)
        height += child->rect().height * std::abs(child->transform().localScale().y);
    // Three children have two gaps. The empty check also keeps the unsigned size() - 1 from
    // wrapping round.
    if (!children.empty())
        height += spacing * static_cast<float>(children.size() - 1);
    return height;
}

void VerticalLayoutGroup::Rebuild() {
    const auto children = LaidOutChildren(transform());
    // A nested group may change its own height here, and that height is read as the child's size
    // below.
    for (const RectTransform* child : children)
        for (VerticalLayoutGroup* nested : child->gameObject().GetComponents<VerticalLayoutGroup>())
            nested->Rebuild();
    const float innerWidth =
        RectTransform::ResolveObject(transform()).rect.width - padding.left - padding.right;
    // Anchored to the top-left corner, a child's size delta is its size.
    for (RectTransform* child : children) {
        // The size is taken before the anchors move, because a stretched child's size depends on
        // them and would be lost.
        const Rect size = child->rect();
        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta({childControlWidth ? innerWidth : size.width, size.height});
    }
    if (RectTransform* own = GetComponent<RectTransform>(); own && fitHeight)
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
    const float alignment = AlignmentFraction(childAlignment);
    float top = padding.top;
    for (RectTransform* child : children) {
        const Vector3 scale = child->transform().localScale();
        const float width = child->sizeDelta().x * std::abs(scale.x);
        const float height = child->sizeDelta().y * std::abs(scale.y);
        const Vector2 pivot = child->pivot();
        // With an inner width of 100 and a child 60 wide, Center leaves 40 * 0.5 = 20 on the left.
        const float left = padding.left + (innerWidth - width) * alignment;
        // The position is that of the pivot, and y grows upward: top 10, height 40 and pivot 0.5
        // give y = -(10 + 20) = -30.
        child->SetAnchoredPosition({left + width * pivot.x, -(top + height * (1 - pivot.y))});
        top += height + spacing;
    }
}
