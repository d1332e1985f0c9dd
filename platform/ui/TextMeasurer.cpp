/*
 * Hands out the installed measurer, or a built-in estimate while none is set, so Current always
 * has something to refer to.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/EstimatedTextMeasurer.h"

namespace {
const EstimatedTextMeasurer estimate;
const TextMeasurer* installed = nullptr;
} // namespace

const TextMeasurer& TextMeasurer::Current() {
    return installed ? *installed : estimate;
}

void TextMeasurer::Set(const TextMeasurer* measurer) {
    installed = measurer;
}
