#pragma once
#include "platform/scene/Component.h"

// Stacks the active children with a rect transform from the top down (slot lists,
// the columns of a grid): each child is anchored to the top-left and placed below the
// previous one, its scaled height counting. With fitHeight the group's own height
// becomes what the children need, so that a scroll content can follow it.
class VerticalLayoutGroup final : public Component {
public:
    enum class ChildAlignment { Left, Center, Right };
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::Left;
    // Children take the group's inner width.
    bool childControlWidth = false;
    bool fitHeight = true;

    // Lays the children out now (nested groups first); also done after every frame's updates.
    void Rebuild();
    // Padding, the children's scaled heights and the spacing between them.
    float preferredHeight() const;

private:
    void LateUpdate() override { Rebuild(); }
};
