/*
 * Checks that ListUtils::ClearAndDestroy destroys the objects behind a list of components, in list
 * order, and leaves other objects alone. A frame is run before the Refs and the log are examined.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/ListUtils.h"
#include "tests/scene/Recorder.h"

namespace {

TEST(ListUtils, ClearAndDestroyTakesEveryObjectInOrderAndEmptiesTheList) {
    Engine engine;
    std::vector<std::string> log;
    std::vector<Recorder*> list;
    for (const char* name : {"a", "b", "c"})
        list.push_back(GameObject::Create(name)->AddComponent<Recorder>(log, name));
    const Ref<GameObject> keep = GameObject::Create("keep");
    std::vector<Ref<GameObject>> objects;
    // Refs are taken beforehand, since the list is empty afterwards and its raw pointers would
    // dangle.
    for (Recorder* recorder : list)
        objects.emplace_back(&recorder->gameObject());
    log.clear();

    ListUtils::ClearAndDestroy(list);
    EXPECT_TRUE(list.empty());
    engine.Frame(1.0f / 30);
    // Keeps the OnDisable and OnDestroy lines only.
    std::erase_if(log, [](const std::string& line) { return line.find(":OnD") == std::string::npos; });
    for (const Ref<GameObject>& object : objects)
        EXPECT_FALSE(object);
    EXPECT_TRUE(keep);
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy",
                                             "c:OnDisable", "c:OnDestroy"}));
}

} // namespace
