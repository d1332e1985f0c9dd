#pragma once
#include "game/content/TeamPalette.h"
#include "platform/content/ContentValue.h"

// Reads palette.json: the team colour palette, three lists of one length.
TeamPalette ReadPalette(const ContentValue& root);
