#pragma once
#include "game/content/SdkSettings.h"
#include "platform/content/ContentValue.h"

// Reads sdk.json: the names of the running A/B tests, distinct and never "Control".
SdkSettings ReadSdkSettings(const ContentValue& root);
