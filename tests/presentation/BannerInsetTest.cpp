#include <gtest/gtest.h>

#include "game/presentation/BannerInset.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/PublisherSdk.h"
#include "tests/ui/UiFixture.h"

namespace {

// A full-screen panel whose bottom edge must clear the banner: the banner keeps its share of
// the screen's height, so in canvas units it grows on screens scaled by their width.
class BannerInsetTest : public UiFixture {
protected:
    BannerInsetTest() {
        PublisherSdk::Reset();
        scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
        scaler->landscapeReferenceResolution = Vector2{2300, 1300};
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetSizeDelta({0, 0});
    }
    ~BannerInsetTest() override { PublisherSdk::Reset(); }

    Canvas* canvas = MakeCanvas();
    CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>();
    RectTransform* panel = MakeRect(*canvas, {0, 0}, {0, 0}, "Panel");
};

TEST_F(BannerInsetTest, TheBottomEdgeFollowsTheBannerOnEveryShape) {
    panel->gameObject().AddComponent<BannerInset>();
    PublisherSdk::ShowBanner({});
    const struct {
        int width, height;
        float inset; // canvas units
    } cases[] = {{540, 960, 150},
                 {450, 1000, 150 * (1000.0f / 2208) / (450.0f / 1242)},
                 {960, 540, 150 * 1300.0f / 2208}};
    for (const auto& c : cases) {
        Screen::SetResolution(c.width, c.height);
        engine.Frame(1.0f / 30);
        EXPECT_NEAR(panel->offsetMin().y, c.inset, 0.01f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(panel->offsetMax().y, 0) << "the top edge stays";
        // The edge sits exactly on the banner's top, in pixels.
        EXPECT_NEAR(panel->screenRect().y, PublisherSdk::BannerPixelHeight(static_cast<float>(c.height)),
                    0.01f);
    }
}

TEST_F(BannerInsetTest, WithoutABannerNothingIsKeptFree) {
    panel->gameObject().AddComponent<BannerInset>();
    engine.Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, 0);
    PublisherSdk::ShowBanner({});
    engine.Frame(1.0f / 30);
    EXPECT_GT(panel->offsetMin().y, 0);
    PublisherSdk::HideBanner();
    engine.Frame(1.0f / 30);
    EXPECT_FLOAT_EQ(panel->offsetMin().y, 0);
}

} // namespace
