#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/content/AchievementKeys.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSingleton.h"

class Achievement;

// The achievement counters, stored for good or kept for the session, and the achievements
// themselves. Every write of a counter raises the counter's event, which the achievements
// listening to it answer by checking whether they are now reached.
class AchievementManager final : public SceneSingleton<AchievementManager> {
public:
    struct EditorReferences {
        std::vector<Prefab> achievementTemplates;
    };
    // A call on a counter's event, with the component it belongs to: that component's
    // calls are removed together, and skipped once it is destroyed.
    struct Listener {
        Object::LifeToken owner;
        const Component* component = nullptr;
        std::function<void()> call;
    };

    EditorReferences references;

    // The session's value when there is one, else the stored one (0 when absent).
    int GetData(AchievementKeys key) const;
    void SetTemporaryData(AchievementKeys key, int newData);
    void IncrementTemporaryData(AchievementKeys key, int increment);
    void DeleteTemporaryData(AchievementKeys key);
    void ResetTemporaryData() { temporaryDataStore.clear(); }
    const std::map<std::string, int>& TemporaryDataStore() const { return temporaryDataStore; }

    // With best, stores only a value above the stored one; the event is raised either way.
    void SetPersistentData(AchievementKeys key, int newData, bool best);
    // Saturates at the int range rather than wrapping.
    void IncrementPersistentData(AchievementKeys key, int increment);
    // No event.
    void DeletePersistentData(AchievementKeys key);

    static void StartListening(const std::string& keyName, const Component& listener,
                               std::function<void()> call);
    static void StopListening(const std::string& keyName, const Component& listener);
    // Calls every live listener of the key, in the order they started.
    static void TriggerEvent(const std::string& keyName);

    // The first achievement that unlocks the skin, or null.
    Achievement* GetAchievementForSkin(const std::string& skinId) const;
    const std::vector<Ref<Achievement>>& Achievements() const { return achievements; }

private:
    void Awake() override;

    std::vector<Ref<Achievement>> achievements;
    std::map<std::string, std::vector<Listener>> eventDictionary;
    std::map<std::string, int> temporaryDataStore;
};
