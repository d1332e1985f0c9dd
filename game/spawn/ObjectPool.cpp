/*
 * Lends out inactive copies and adds more when the search finds none. GetNext probes with
 * ProbeFree and activates the copy it found, or calls Reallocate and probes again. The cursor
 * m_index carries over between requests, so a search resumes where the last one ended. Awake does
 * the first fill, so the template must be set before the component wakes.
 */
#include "game/spawn/ObjectPool.h"

#include <string>

#include "platform/core/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

GameObject* ObjectPool::GetNext() {
    for (;;) {
        const int slot = ProbeFree(m_pool, m_index);
        if (slot >= 0) {
            GameObject* copy = m_pool[static_cast<size_t>(slot)].get();
            copy->SetActive(true);
            return copy;
        }
        if (!rellocateActivated)
            return nullptr;
        const int before = poolSize();
        Reallocate();
        // A growth that added nothing would search for ever.
        if (poolSize() == before)
            return nullptr;
    }
}

void ObjectPool::Reallocate() {
    if (!m_template) {
        Console::Error("pool " + gameObject().name() + ": no template to copy");
        return;
    }
    // Checked before the reserve below, where a negative size cast to size_t would become a huge
    // request.
    if (reallocationSize < 1) {
        Console::Error("pool " + gameObject().name() + ": reallocationSize " +
                       std::to_string(reallocationSize) + " adds no copy; it must be at least 1");
        return;
    }
    m_pool.reserve(m_pool.size() + static_cast<size_t>(reallocationSize));
    for (int i = 0; i < reallocationSize; ++i) {
        GameObject* copy = Object::Instantiate(m_template, Vector3::zero(), Quaternion::identity());
        // A failed copy is skipped, so a batch can add fewer than reallocationSize.
        if (!copy)
            continue;
        copy->transform().SetParent(&transform(), false);
        copy->SetActive(false);
        m_pool.emplace_back(copy);
    }
}

void ObjectPool::ResetAll() {
    for (const Ref<GameObject>& copy : m_pool)
        if (copy)
            copy->SetActive(false);
}

ObjectPool* ObjectPool::AddNewPool(GameObject& where, Prefab templ) {
    // The pool fills itself when it wakes: the template must be in place by then.
    const Engine::BuildScope scope(where.engine());
    auto* pool = where.AddComponent<ObjectPool>();
    pool->m_template = std::move(templ);
    return pool;
}

int ObjectPool::ProbeFree(const std::vector<Ref<GameObject>>& copies, int& index) {
    const int size = static_cast<int>(copies.size());
    // With 24 copies and the cursor at -1 the steps visit 0, 2, 5, 9, 14, 20, then 27 % 24 = 3. An
    // empty list takes no step, so the modulo is never by zero.
    for (int i = 1; i < size; ++i) {
        index = (index + i) % size;
        const GameObject* copy = copies[static_cast<size_t>(index)].get();
        if (copy && !copy->activeSelf())
            return index;
    }
    return -1;
}

void ObjectPool::Awake() {
    Reallocate();
}
