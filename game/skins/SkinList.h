#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

class SkinSlot;

// Every catalogue skin as a cell of a plain list under this object, made when it starts and
// brought up to date each time it is shown again.
class SkinList final : public Component {
public:
    Prefab skinSlotTemplate; // its root carries the SkinSlot
    std::vector<Ref<SkinSlot>> slotList;

private:
    void Start() override;
    void OnEnable() override;
};
