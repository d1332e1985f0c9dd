#pragma once
#include "game/content/DevtoolsSettings.h"
#include "platform/content/ContentValue.h"

// Reads devtools.json: an access code that fits the home screen's name field, so that it
// can be typed there.
DevtoolsSettings ReadDevtoolsSettings(const ContentValue& root);

// The environment's THRONGS_ACCESS_CODE, when set, replaces the file's code if it passes
// the same rules; one that does not is refused with a console line that does not show it.
void ApplyAccessCodeOverride(DevtoolsSettings& settings);
