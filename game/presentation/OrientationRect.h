#pragma once
#include <optional>

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

// Gives its object's rectangle a second shape while the screen is wider than tall, so a
// screen laid out for portrait phones also reads in a landscape window. The shape changes
// when the object is enabled and whenever the screen turns. A shape without a position
// leaves the anchored position alone: whatever animates it keeps doing so.
class OrientationRect final : public Component {
public:
    struct Shape {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 size{100, 100};
        std::optional<Vector2> position;
    };

    Shape portrait;
    Shape landscape;

    static bool IsLandscape();

private:
    void OnEnable() override { Apply(IsLandscape()); }
    void Update() override;
    void Apply(bool landscapeShape);

    bool _landscape = false;
};
