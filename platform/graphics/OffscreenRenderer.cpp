/*
 * Keeps the installed renderer in one file-local pointer, null until Set is called.
 */
#include "platform/graphics/OffscreenRenderer.h"

namespace {
OffscreenRenderer* installed = nullptr;
} // namespace

OffscreenRenderer* OffscreenRenderer::Current() {
    return installed;
}

void OffscreenRenderer::Set(OffscreenRenderer* renderer) {
    installed = renderer;
}
