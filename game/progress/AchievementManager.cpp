/*
 * Keeps the counters and tells their listeners of each write. A value goes to the session map or
 * to Prefs first, and TriggerEvent then calls the listeners under the key's name, so they read the
 * new state through GetData. The listening functions are static and look up the current manager,
 * doing nothing when there is none.
 */
#include "game/progress/AchievementManager.h"

#include <algorithm>

#include "game/progress/Achievement.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

namespace {
std::string KeyName(AchievementKeys key) {
    return std::string(AchievementKeyName(key));
}
} // namespace

void AchievementManager::Awake() {
    // Cleared before the templates are made: achievements start listening once enabled, and a
    // later clear would drop those already registered.
    eventDictionary.clear();
    for (const Prefab& achievementTemplate : references.achievementTemplates)
        if (GameObject* object = Object::Instantiate(achievementTemplate, Vector3::zero(),
                                                     Quaternion::identity(), &transform()))
            achievements.emplace_back(object->GetComponent<Achievement>());
}

// ---- counters ----

int AchievementManager::GetData(AchievementKeys key) const {
    const std::string name = KeyName(key);
    // The session value hides the stored one even when it is smaller: a session value of 3 over a
    // stored 10 reads as 3 until it is deleted or reset.
    const auto temporary = temporaryDataStore.find(name);
    return temporary != temporaryDataStore.end() ? temporary->second : Prefs::GetInt(name, 0);
}

void AchievementManager::SetTemporaryData(AchievementKeys key, int newData) {
    const std::string name = KeyName(key);
    temporaryDataStore[name] = newData;
    TriggerEvent(name);
}

void AchievementManager::IncrementTemporaryData(AchievementKeys key, int increment) {
    const std::string name = KeyName(key);
    // A missing entry starts at 0, not at the stored value: with 10 stored, a first increment of 2
    // makes GetData return 2.
    int& value = temporaryDataStore[name];
    value = Mathf::SaturatingAdd(value, increment);
    TriggerEvent(name);
}

void AchievementManager::DeleteTemporaryData(AchievementKeys key) {
    temporaryDataStore.erase(KeyName(key));
}

void AchievementManager::SetPersistentData(AchievementKeys key, int newData, bool best) {
    const std::string name = KeyName(key);
    // With best and 5 stored, a 5 changes nothing and a 7 replaces it. A missing key counts as 0,
    // so best stores only positive values at first.
    if (!best || Prefs::GetInt(name, 0) < newData)
        Prefs::SetInt(name, newData);
    TriggerEvent(name);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
    const std::string name = KeyName(key);
    Prefs::SetInt(name, Mathf::SaturatingAdd(Prefs::GetInt(name, 0), increment));
    TriggerEvent(name);
}

void AchievementManager::DeletePersistentData(AchievementKeys key) {
    Prefs::DeleteKey(KeyName(key));
}

// ---- events ----

void AchievementManager::StartListening(const std::string& keyName, const Component& listener,
                                        std::function<void()> call) {
    // Duplicates are not looked for: a component that starts twice under one key is called twice,
    // and a single stop removes both entries.
    if (AchievementManager* store = Find())
        store->eventDictionary[keyName].push_back({listener.Life(), &listener, std::move(call)});
}

void AchievementManager::StopListening(const std::string& keyName, const Component& listener) {
    AchievementManager* store = Find();
    if (!store)
        return;
    const auto event = store->eventDictionary.find(keyName);
    if (event != store->eventDictionary.end())
        std::erase_if(event->second,
                      [&listener](const Listener& each) { return each.component == &listener; });
}

void AchievementManager::TriggerEvent(const std::string& keyName) {
    AchievementManager* store = Find();
    if (!store)
        return;
    const auto event = store->eventDictionary.find(keyName);
    if (event == store->eventDictionary.end())
        return;
    // A call may start or stop listeners: walk the list as it was.
    const std::vector<Listener> listeners = event->second;
    // The life token is tested just before each call, so a component destroyed by an earlier call
    // is skipped. One that only stopped listening during this event is still in the copy and is
    // called once more.
    for (const Listener& listener : listeners)
        if (*listener.owner)
            listener.call();
}

// ---- achievements ----

Achievement* AchievementManager::GetAchievementForSkin(const std::string& skinId) const {
    for (const Ref<Achievement>& achievement : achievements)
        if (achievement && achievement->unlockableSkinId == skinId)
            return achievement.get();
    return nullptr;
}
