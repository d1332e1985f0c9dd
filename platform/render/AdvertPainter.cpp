/*
 * Draws the publisher's banner strip and its full-screen advert into ImGui's foreground list,
 * above what the canvas painter leaves in the background list. Positions are worked out in screen
 * pixels with y growing upward and go through the caller's PixelSpace just before drawing. Both
 * kinds of advert send their text through one routine, which centres it and shrinks it to the
 * window. An ImGui frame must be open, since the draw lists belong to it.
 */
#include "platform/render/AdvertPainter.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Screen.h"

namespace {
constexpr float kReferenceHeight = 2208; // the interface's reference screen

// Text sizes are given for the reference height and follow the height alone: on a screen 1104
// pixels high the factor is 0.5, so size 46 becomes 23.
float Scale() {
    return static_cast<float>(Screen::height) / kReferenceHeight;
}
} // namespace

void AdvertPainter::Paint(const PixelSpace& space) {
    if (PublisherSdk::IsBannerShowing())
        PaintBanner(space);
    // Second, so that a full-screen advert covers the banner when both are up.
    if (PublisherSdk::CurrentAdvert())
        PaintAdvert(space);
}

void AdvertPainter::PaintBanner(const PixelSpace& space) {
    const float width = static_cast<float>(Screen::width);
    const float height = PublisherSdk::BannerPixelHeight(static_cast<float>(Screen::height));
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    draw.AddRectFilled(space({0, height}), space({width, 0}), IM_COL32(24, 26, 34, 235));
    // Game time: a paused game's banner stands still too.
    const std::string line = PublisherSdk::HouseBannerLine(Time::time);
    if (!line.empty())
        PaintCentred(line.c_str(), 46 * Scale(), height * 0.5f, IM_COL32(200, 205, 220, 255), space);
}

void AdvertPainter::PaintAdvert(const PixelSpace& space) {
    const AdvertOverlay& advert = *PublisherSdk::CurrentAdvert();
    const float width = static_cast<float>(Screen::width);
    const float height = static_cast<float>(Screen::height);
    ImDrawList& draw = *ImGui::GetForegroundDrawList();
    draw.AddRectFilled(space({0, height}), space({width, 0}), IM_COL32(12, 14, 20, 240));

    const bool rewarded = advert.kind == AdvertOverlay::Kind::RewardedVideo;
    // Rounded up, so the count reaches 0 only when the time is used up: 4.2 seconds left reads 5.
    // A negative remainder is held at 0.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(advert.timeLeft, 0.0f)));
    PaintCentred(rewarded ? "Rewarded video" : "Advert", 110 * Scale(), height * 0.58f,
                 IM_COL32(255, 255, 255, 255), space);
    const std::string countdown =
        (rewarded ? "Reward in " : "Closes in ") + std::to_string(secondsLeft) + " s";
    PaintCentred(countdown.c_str(), 64 * Scale(), height * 0.5f, IM_COL32(255, 200, 60, 255), space);
    PaintCentred(rewarded ? "Tap to skip (no reward)" : "Tap to close", 48 * Scale(), height * 0.44f,
                 IM_COL32(170, 175, 190, 255), space);
}

void AdvertPainter::PaintCentred(const char* text, float size, float y, ImU32 colour,
                                 const PixelSpace& space) {
    // Unknown characters are only noted here; the atlas takes them in when it is rebuilt between
    // frames.
    _fonts.Require(text);
    ImFont* font = _fonts.font();
    // A line wider than the screen (a long tip on a narrow window) shrinks to fit it.
    const float room = space.Length(static_cast<float>(Screen::width) * 0.94f);
    float points = space.Length(size);
    ImVec2 extent = font->CalcTextSizeA(points, FLT_MAX, 0, text);
    if (extent.x > room) {
        // The width grows in step with the size, so one scaling is enough. The text is measured
        // again because the centring below needs the smaller height too.
        points *= room / extent.x;
        extent = font->CalcTextSizeA(points, FLT_MAX, 0, text);
    }
    const ImVec2 centre = space({static_cast<float>(Screen::width) * 0.5f, y});
    ImGui::GetForegroundDrawList()->AddText(font, points, {centre.x - extent.x / 2, centre.y - extent.y / 2},
                                            colour, text);
}
