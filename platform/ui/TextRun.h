#pragma once
#include <optional>
#include <string>

#include "platform/core/Color.h"

// A stretch of a text drawn in one colour; without a colour of its own it takes the text's.
struct TextRun {
    std::string text;
    std::optional<Color> color;
};
