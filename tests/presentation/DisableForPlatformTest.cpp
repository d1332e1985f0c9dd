/*
 * Checks that an object marked for the first phone system is deactivated as it is built, while one
 * marked for the second or left unset stays active.
 */
#include <gtest/gtest.h>

#include "game/presentation/DisableForPlatform.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using Platform = DisableForPlatform::platformEnum;

TEST(DisableForPlatformTest, HidesOnlyWhatIsMarkedForTheFirstSystem) {
    struct Case {
        const char* name;
        Platform platform;
        bool staysActive;
    };
    const Case cases[] = {
        {"first system", Platform::PhoneSystemA, false},
        {"second system", Platform::PhoneSystemB, true},
        {"left unset", Platform{}, true},
    };
    Engine engine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("Banner");
        {
            const Engine::BuildScope scope(engine);
            // The platform is set while the scope is open, and the result is read after it closes,
            // without running a frame.
            object->AddComponent<DisableForPlatform>()->platform = c.platform;
        }
        EXPECT_EQ(object->activeSelf(), c.staysActive);
    }
}

} // namespace
