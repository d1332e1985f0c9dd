#pragma once
#include "game/spawn/MapTemplate.h"
#include "platform/content/ContentValue.h"

// Reads a map template (maps/<name>.json, or the template inside a downloaded bundle) and
// checks that it can be populated: points inside the square and out of buildings, spawn
// points on the edge they name, buildings apart.
MapTemplate ReadMapTemplate(const ContentValue& root);
