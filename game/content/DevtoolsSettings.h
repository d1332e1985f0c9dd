#pragma once
#include <string>

// Settings of the developers' tools: the name that, typed on the home screen, opens their
// menu. Kept out of the code; the game compares it and never shows or logs it.
struct DevtoolsSettings {
    std::string accessCode;
};
