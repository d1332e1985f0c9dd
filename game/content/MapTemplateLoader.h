#pragma once
#include "game/spawn/MapTemplate.h"
#include "platform/content/ContentValue.h"

// Reads a map template (maps/<name>.json, or the template inside a downloaded bundle) and
// checks that it can be populated (CheckMapTemplate); the first problem is thrown.
MapTemplate ReadMapTemplate(const ContentValue& root);

// The template as written: its members, their types and ranges, but not how its objects lie
// (CheckMapTemplate), which a map being edited may still get wrong.
MapTemplate ReadMapTemplateAsWritten(const ContentValue& root);
