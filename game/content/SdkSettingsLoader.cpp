/*
 * Reads the A/B test names in the order they are listed, using a set beside the vector only to
 * notice repeats.
 */
#include "game/content/SdkSettingsLoader.h"
#include <set>

SdkSettings ReadSdkSettings(const ContentValue& root) {
    root.AllowOnly({"abTests"});
    SdkSettings settings;
    std::set<std::string> names;
    for (const ContentValue& node : root["abTests"].Items()) {
        const std::string name = node.NonEmptyString();
        // "Control" is the cohort of players in no test.
        if (name == "Control") {
            node.Fail("\"Control\" is the cohort outside every test, not a test");
        }
        // insert reports false in second when the name was already there; the comparison is exact,
        // so names differing in case are distinct.
        if (!names.insert(name).second) {
            node.Fail("\"" + name + "\" is listed twice");
        }
        settings.abTests.push_back(name);
    }
    return settings;
}
