#pragma once
#include "platform/render/FontAtlas.h"
#include "platform/render/PixelSpace.h"

// Draws the offline publisher's adverts over everything: the banner strip at the bottom
// and a full-screen interstitial or rewarded video with its countdown.
class AdvertPainter {
public:
    explicit AdvertPainter(FontAtlas& fonts) : _fonts(fonts) {}

    void Paint(const PixelSpace& space);

private:
    void PaintBanner(const PixelSpace& space);
    void PaintAdvert(const PixelSpace& space);
    void PaintCentred(const char* text, float size, float y, ImU32 colour, const PixelSpace& space);

    FontAtlas& _fonts;
};
