/*
 * Sets the rectangle's lower offset to the banner's height in canvas units, or to 0 when no banner
 * shows.
 */
#include "game/presentation/BannerInset.h"

#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

void BannerInset::Apply() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect)
        return;
    const Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 0;
    // A missing canvas or a zero scale gives no inset instead of a division by zero; 150 pixels at
    // scale 1.5 become 100 units.
    const float inset = PublisherSdk::IsBannerShowing() && scale > 0
                            ? PublisherSdk::BannerPixelHeight(static_cast<float>(Screen::height)) / scale
                            : 0;
    rect->SetOffsetMin({rect->offsetMin().x, inset});
}
