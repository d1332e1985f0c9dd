#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

class GameObject;

// One team's ready-made instances of its skin's model, children of the team's holder
// object. An instance is free while inactive; units take one when they join the team and
// hand it back when they leave. The pool grows by a batch when its probe finds no free
// instance, never one by one.
class SkinObjectPool final : public Component {
public:
    Prefab m_template;
    int reallocationSize = 24;

    // Adds to `where` a pool of that template, filled once.
    static SkinObjectPool* AddNewPool(GameObject& where, const Prefab& model);
    // Appends reallocationSize new inactive instances of the template (the pool's own
    // when none is given).
    void Reallocate(const Prefab& model);
    void Reallocate() { Reallocate(m_template); }
    // A free instance, activated. Probes as the game's object pools do, so it may grow
    // while free instances remain unvisited.
    GameObject* GetNext();
    void ResetAll();

    // The number of instances (the pool's m_poolSize): always the length of the list.
    int poolSize() const { return static_cast<int>(m_pool.size()); }
    const std::vector<Ref<GameObject>>& pool() const { return m_pool; }

private:
    // Takes down every instance it made, worn or waiting, wherever it is attached now.
    void OnDestroy() override;

    std::vector<Ref<GameObject>> m_pool;
    int m_index = -1;
};
