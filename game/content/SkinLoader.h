#pragma once
#include "game/content/SkinParameter.h"
#include "platform/content/ContentValue.h"

// Reads skins.json: the catalogue with its models, colours and flags.
SkinParameter ReadSkins(const ContentValue& root);
