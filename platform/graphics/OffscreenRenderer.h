#pragma once

class RenderTexture;

// Renders the scene through the main camera into an image instead of the window. The
// window's renderer installs one; headless, none is installed and nothing can be rendered.
class OffscreenRenderer {
public:
    virtual ~OffscreenRenderer() = default;

    // Fills the target's pixels with one drawing of the scene as it stands; false when
    // there is nothing to draw with.
    virtual bool Render(RenderTexture& target) = 0;

    // The installed renderer, or null.
    static OffscreenRenderer* Current();
    // Not owned; it must outlive its use. Null removes it.
    static void Set(OffscreenRenderer* renderer);
};
