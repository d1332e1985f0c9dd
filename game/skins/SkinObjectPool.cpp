/*
 * Keeps a growing list of model instances and hands out inactive ones. AddNewPool stores the
 * template and makes the first batch; GetNext probes the list with m_index, activates what it
 * finds, and otherwise grows the list and probes again. Being taken is recorded only by the
 * instance's active flag, so switching an instance off frees it, and ResetAll frees them all.
 */
#include "game/skins/SkinObjectPool.h"

#include <algorithm>

#include "game/spawn/ObjectPool.h"
#include "platform/core/Console.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/GameObject.h"

SkinObjectPool* SkinObjectPool::AddNewPool(GameObject& where, const Prefab& model) {
    auto* pool = where.AddComponent<SkinObjectPool>();
    // Kept for later growth: GetNext calls Reallocate without a model, which falls back on this
    // one.
    pool->m_template = model;
    pool->Reallocate(model);
    return pool;
}

void SkinObjectPool::Reallocate(const Prefab& model) {
    if (!model) {
        Console::Error("skin pool " + gameObject().name() + ": no model to instantiate");
        return;
    }
    // A negative size counts as zero here; cast to size_t as it is, it would ask for an enormous
    // reserve.
    m_pool.reserve(m_pool.size() + static_cast<size_t>(std::max(reallocationSize, 0)));
    for (int i = 0; i < reallocationSize; ++i) {
        GameObject* instance = Object::Instantiate(model, Vector3::zero(), Quaternion::identity());
        if (!instance)
            continue;
        instance->SetActive(false);
        instance->transform().SetParent(&transform(), false);
        m_pool.emplace_back(instance);
    }
}

GameObject* SkinObjectPool::GetNext() {
    for (;;) {
        const int slot = ObjectPool::ProbeFree(m_pool, m_index);
        if (slot >= 0) {
            GameObject* instance = m_pool[static_cast<size_t>(slot)].get();
            instance->SetActive(true);
            return instance;
        }
        // With the default batch, a full pool of 24 grows to 48 and the loop probes again. The
        // size is compared because Reallocate reports nothing itself and skips instances that
        // could not be made.
        const int before = poolSize();
        Reallocate();
        // A growth that added nothing would search for ever.
        if (poolSize() == before)
            return nullptr;
    }
}

void SkinObjectPool::ResetAll() {
    for (const Ref<GameObject>& instance : m_pool)
        if (instance)
            instance->SetActive(false);
}

void SkinObjectPool::OnDestroy() {
    for (const Ref<GameObject>& instance : m_pool)
        Object::Destroy(instance.get());
    m_pool.clear();
}
