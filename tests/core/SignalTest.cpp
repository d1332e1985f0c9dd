/*
 * Follows values from Emit to the listeners connected to a signal, and checks when a listener
 * stops hearing them. A connection ends through Disconnect, through the destruction of its owning
 * scene object, or when a shared life flag turns false. Listeners append to a common list, so its
 * contents show both who was called and in what order. Scene objects need the fixture's engine,
 * whose Frame carries out delayed destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {
// What a listener writes down: its name and the value it heard.
std::string Entry(const std::string& name, int value) {
    std::string entry = name;
    entry += std::to_string(value);
    return entry;
}

class SignalTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> heard;

    // A listener owned by a new scene object of that name.
    GameObject& Listen(Signal<int>& signal, const std::string& name) {
        GameObject& owner = *GameObject::Create(name);
        // The name is captured by value because the parameter is only a reference and the listener
        // runs long after this call. Capturing this ties the listener to the fixture, which
        // outlives the signals local to a test.
        signal.Connect(owner, [this, name](int value) { heard.push_back(Entry(name, value)); });
        return owner;
    }
};

TEST_F(SignalTest, ListenersHearEveryEmitInTheOrderTheyConnected) {
    Signal<int> signal;
    signal.Emit(0); // nobody listens
    Listen(signal, "a");
    Listen(signal, "b");
    signal.Emit(1);
    signal.Emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST_F(SignalTest, ADisconnectedListenerHearsNoMore) {
    Signal<int> signal;
    Listen(signal, "a");
    const GameObject& owner = *GameObject::Create("b");
    const auto connection = signal.Connect(owner, [this](int value) { heard.push_back(Entry("b", value)); });
    signal.Emit(1);
    signal.Disconnect(connection);
    signal.Disconnect(connection); // twice changes nothing
    signal.Emit(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, AConnectionDiesWithItsOwner) {
    // Both ways of destroying an owner must end its connection; they differ in when. Destroy
    // leaves the object alive until the frame ends, so it still hears the first emit.
    const struct {
        const char* what;
        void (*destroy)(Object*);
        bool heardInTheSameFrame;
    } cases[] = {
        {"destroyed at once", &Object::DestroyImmediate, false},
        {"destroyed at the end of the frame", &Object::Destroy, true},
    };
    for (const auto& c : cases) {
        heard.clear();
        Signal<int> signal;
        Listen(signal, "kept");
        GameObject& doomed = Listen(signal, "doomed");
        c.destroy(&doomed);
        signal.Emit(1);
        engine.Frame(1.0f / 30);
        signal.Emit(2);
        const std::vector<std::string> expected = c.heardInTheSameFrame
                                                      ? std::vector<std::string>{"kept1", "doomed1", "kept2"}
                                                      : std::vector<std::string>{"kept1", "kept2"};
        EXPECT_EQ(heard, expected) << c.what;
        // The count must leave out the dead owner's listener, not merely skip calling it.
        EXPECT_EQ(signal.ListenerCount(), 1u) << c.what;
    }
}

TEST_F(SignalTest, ListenersMayConnectAndDisconnectWhileItEmits) {
    Signal<int> signal;
    GameObject& owner = *GameObject::Create("owner");
    // The handle exists only once Connect has returned, so it is declared first and captured by
    // reference. A copy would still hold 0 when the listener tries to disconnect itself.
    Signal<int>::Connection self = 0;
    self = signal.Connect(owner, [&](int value) {
        heard.push_back(Entry("once", value));
        signal.Disconnect(self);
        // This adds a listener while the signal is walking through its list, so the walk must
        // survive growth and must not reach the newcomer.
        Listen(signal, "late");
    });
    GameObject& doomed = Listen(signal, "doomed");
    // The doomed listener connected earlier, so it has heard 1 by the time its owner is destroyed
    // here, and it is silent at 2.
    signal.Connect(owner, [&](int) { Object::DestroyImmediate(&doomed); });
    Listen(signal, "last");
    signal.Emit(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"once1", "doomed1", "last1"}))
        << "the late one hears the next";
    heard.clear();
    signal.Emit(2);
    // The late listener was added behind the last one, so it also comes after it in the order.
    EXPECT_EQ(heard, (std::vector<std::string>{"last2", "late2"}));
}

TEST_F(SignalTest, AListenerOfARawLifeFlagStopsWhenTheFlagFalls) {
    Signal<const std::string&> signal;
    auto alive = std::make_shared<bool>(true);
    std::vector<std::string> said;
    // The flag is handed over as pointer to const: the signal may read it, while the test keeps
    // the writable one.
    signal.Connect(std::shared_ptr<const bool>(alive),
                   [&said](const std::string& text) { said.push_back(text); });
    signal.Emit("hello");
    *alive = false;
    // The shared pointer is still held here, so it is the flag's value that ends the connection,
    // not the end of the flag's lifetime.
    signal.Emit("bye");
    EXPECT_EQ(said, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(signal.ListenerCount(), 0u);
}
} // namespace
