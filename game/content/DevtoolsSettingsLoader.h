#pragma once
#include "game/content/DevtoolsSettings.h"
#include "platform/content/ContentValue.h"

// Reads devtools.json: an access code that fits the home screen's name field, so that it
// can be typed there.
DevtoolsSettings ReadDevtoolsSettings(const ContentValue& root);
