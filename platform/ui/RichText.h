#pragma once
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

// The markup texts may carry: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested
// freely. Anything else, an opening tag never closed or a closing tag never opened
// included, is shown as it is written.
class RichText {
public:
    // Runs in reading order; neighbours of the same colour are merged, none is empty.
    static std::vector<TextRun> Parse(std::string_view text);
};
