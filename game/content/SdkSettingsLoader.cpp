/*
 * Turns the root of sdk.json into settings, both lists in their file order. The tips are read only
 * when the file has them, and the first name or key that breaks a rule is reported on its own
 * node.
 */
#include "game/content/SdkSettingsLoader.h"
#include <set>

SdkSettings ReadSdkSettings(const ContentValue& root) {
    root.AllowOnly({"abTests", "bannerTips"});
    SdkSettings settings;
    std::set<std::string> names;
    for (const ContentValue& node : root["abTests"].Items()) {
        const std::string name = node.NonEmptyString();
        // "Control" is the cohort of players in no test.
        if (name == "Control") {
            node.Fail("\"Control\" is the cohort outside every test, not a test");
        }
        // insert answers false for a name already in the set, so the later copy is the one blamed.
        if (!names.insert(name).second) {
            node.Fail("\"" + name + "\" is listed twice");
        }
        settings.abTests.push_back(name);
    }
    if (root.Has("bannerTips"))
        for (const ContentValue& node : root["bannerTips"].Items()) {
            const std::string key = node.NonEmptyString();
            if (key.front() != '_')
                node.Fail("\"" + key + "\" is not a text key (they begin with \"_\")");
            settings.bannerTips.push_back(key);
        }
    return settings;
}
