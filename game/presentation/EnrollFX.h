#pragma once
#include <vector>

#include "game/crowd/EnrollEffect.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Ref.h"

class ParticleSystem;

// The coloured burst shown where a minion joins a crowd; a pooled object that goes back to
// its pool two seconds after it plays.
class EnrollFX final : public EnrollEffect {
public:
    struct EditorReferences {
        std::vector<Ref<ParticleSystem>> Particles;
    };

    EditorReferences references;

    void SpawnFX(const Color& color, const Vector3& position) override;
    // Back under the pools' burst container, inactive, so that a pool can hand it out again.
    void Disable();

private:
    Routine DisableLater(float seconds);
};
