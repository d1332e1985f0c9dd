#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

// One floating text over the world ("+1" over a unit that joins a crowd), lent out by the
// floating-text pool: it rises toward the camera, fades, then frees itself for the pool.
class InGameFeedback final : public Component {
public:
    struct EditorReferences {
        Ref<WorldText> Text;
    };

    EditorReferences references;

    void SpawnFeedback(const std::string& text, const Color& color, float size, const Vector3& position);
    // Ends the text at once; the inactive object is free for the pool again.
    void Disable();

private:
    void Start() override;

    Ref<Camera> _cam;
    Sequence _animSequence;
};
