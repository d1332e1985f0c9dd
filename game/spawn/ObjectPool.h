#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"

class GameObject;

// Keeps inactive copies of a template (a floating text, an effect) under its own node and
// hands out a free one on request, growing by a batch when none is free, so that short-lived
// objects are never created one by one during play. A copy is free while it is inactive; the
// pool never takes one back by itself: the copy's own behaviour deactivates it when done.
class ObjectPool final : public Component {
public:
    bool rellocateActivated = true;
    Prefab m_template;
    int reallocationSize = 24;

    // A free copy, already active; null when none is free and the pool may not grow.
    GameObject* GetNext();
    // Appends reallocationSize inactive copies of the template.
    void Reallocate();
    // Deactivates every copy.
    void ResetAll();
    // Adds to `where` a pool of that template, filled once.
    static ObjectPool* AddNewPool(GameObject& where, Prefab templ);

    // The number of copies (the pool's m_poolSize): always the length of the list, so the
    // two can never disagree.
    int poolSize() const { return static_cast<int>(m_pool.size()); }
    const std::vector<Ref<GameObject>>& pool() const { return m_pool; }

    // The probe shared by the game's pools: from the cursor, steps of 1, 2, 3 … modulo the
    // size, at most size − 1 of them; the slot of the first free copy met, or −1. The cursor
    // keeps its last position between calls. A destroyed copy is never free.
    static int ProbeFree(const std::vector<Ref<GameObject>>& copies, int& index);

private:
    void Awake() override;

    std::vector<Ref<GameObject>> m_pool;
    int m_index = -1;
};
