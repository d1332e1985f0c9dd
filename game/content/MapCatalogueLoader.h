#pragma once
#include "game/maps/MapParameter.h"
#include "platform/content/ContentValue.h"

// Reads maps.json: the catalogue, with exactly one built-in map, listed first.
MapParameter ReadMapCatalogue(const ContentValue& root);
