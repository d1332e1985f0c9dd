#pragma once
#include "game/content/ColourVisionPalette.h"
#include "platform/content/ContentValue.h"

// Reads colourvision.json: one colour, text shadow and mark per team of a match, the marks
// all different, the colours apart by the file's MinimumDifference for every vision.
ColourVisionPalette ReadColourVisionPalette(const ContentValue& root);
