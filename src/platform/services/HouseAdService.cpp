/*
 * Shows a built-in banner and a full-screen advertisement on two canvases whose elements are built
 * once, in the constructor, and after that only shown, hidden, placed or given new text. An
 * interstitial moves through stage_: loading stores its handlers, the next Step reports it loaded,
 * showing turns its canvas on, and closing or dropping it returns to None. Handlers run after the
 * state has changed, so they may call back into the service.
 */
#include "platform/services/HouseAdService.h"

#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
// On a 1600 by 900 screen both ratios are 2, so the scale is 2 and a 320 by 50 banner covers 640
// by 100 pixels.
const CanvasScaler kScaler{{800, 450}, 0.5f};
constexpr Vec2 kStandardBanner{320, 50};
constexpr float kBannerHeight = 50;
const Color kInk = Color::FromBytes(246, 240, 222);
const Color kFelt = Color::FromBytes(22, 92, 58);
const Color kGold = Color::FromBytes(226, 186, 92);

TextStyle Style(float size, TextAnchor alignment, Color color = kInk, bool bold = false) {
    TextStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    style.color = color;
    style.bold = bold;
    return style;
}
}  // namespace

HouseAdService::HouseAdService(CanvasSet& canvases)
    : bannerCanvas_(canvases.Add("AdBannerCanvas", kBannerSortOrder, kScaler)),
      interstitialCanvas_(canvases.Add("AdCanvas", kInterstitialSortOrder, kScaler)) {
    BuildBanner();
    BuildInterstitial();
    bannerCanvas_.SetEnabled(false);
    interstitialCanvas_.SetEnabled(false);
}

void HouseAdService::BuildBanner() {
    RectTransform& banner = bannerCanvas_.Root().AddChild("Banner");
    banner.Add<Image>("", kFelt);
    RectTransform& line = banner.AddChild("Text");
    line.StretchToParent();
    bannerLine_ = &line.Add<Text>("<b>Felt</b>", Style(18, TextAnchor::MiddleCenter));
    banner_ = &banner;
}

void HouseAdService::BuildInterstitial() {
    RectTransform& ad = interstitialCanvas_.Root().AddChild("Ad");
    ad.StretchToParent();
    ad.Add<Image>("", kFelt);
    RectTransform& title = ad.AddChild("Title");
    title.Place({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 60}, {0, 90});
    title.Add<Text>("Felt", Style(72, TextAnchor::MiddleCenter, kGold, true));
    RectTransform& line = ad.AddChild("Text");
    line.Place({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -30}, {-80, 60});
    interstitialLine_ = &line.Add<Text>("", Style(22, TextAnchor::MiddleCenter));
    RectTransform& close = ad.AddChild("Close");
    close.Place({1, 1}, {1, 1}, {1, 1}, {-12, -12}, {44, 44});
    close.Add<Image>("", Color::FromBytes(0, 0, 0, 150));
    // Captures this, so the service has to outlive any press of the button.
    close.Add<Button>([this] { CloseInterstitial(); });
    RectTransform& cross = close.AddChild("Label");
    cross.StretchToParent();
    cross.Add<Text>("X", Style(26, TextAnchor::MiddleCenter, kInk, true));
}

void HouseAdService::SetTexts(const Texts& texts) {
    bannerLine_->text = "<b>Felt</b>  " + texts.banner;
    interstitialLine_->text = texts.interstitial;
}

void HouseAdService::PlaceBanner() {
    const bool top = position_ == AdPosition::Top;
    // One value ties the banner to its edge in all three points below: 1 for the top, 0 for the
    // bottom.
    const float y = top ? 1.0f : 0.0f;
    if (size_ == AdSize::SmartBanner)
        banner_->Place({0, y}, {1, y}, {0.5f, y}, {0, 0}, {0, kBannerHeight});
    else
        banner_->Place({0.5f, y}, {0.5f, y}, {0.5f, y}, {0, 0}, kStandardBanner);
}

void HouseAdService::CreateBanner(AdSize size, AdPosition position) {
    size_ = size;
    position_ = position;
    PlaceBanner();
    bannerCanvas_.SetEnabled(true);
}

void HouseAdService::SetBannerPosition(AdPosition position) {
    // With no banner showing the position is dropped, not kept for later; CreateBanner brings its
    // own.
    if (!BannerShown()) return;
    position_ = position;
    PlaceBanner();
}

// Only hides the canvas: the elements stay for the next CreateBanner, and size_ and position_ keep
// their last values.
void HouseAdService::DestroyBanner() { bannerCanvas_.SetEnabled(false); }

bool HouseAdService::BannerShown() const { return bannerCanvas_.IsEnabled(); }

void HouseAdService::LoadInterstitial(InterstitialEvents events) {
    // An earlier interstitial goes first, without its onClosed being called, whether or not the
    // new one loads.
    DestroyInterstitial();
    if (failToLoad) {
        // Reported at once, like a request that finds no network; the handler may start another.
        if (events.onFailedToLoad) events.onFailedToLoad();
        return;
    }
    events_ = std::move(events);
    stage_ = Stage::Loading;
}

void HouseAdService::ShowInterstitial() {
    if (stage_ != Stage::Loaded) return;
    stage_ = Stage::Shown;
    interstitialCanvas_.SetEnabled(true);
}

void HouseAdService::DestroyInterstitial() {
    stage_ = Stage::None;
    events_ = {};
    interstitialCanvas_.SetEnabled(false);
}

bool HouseAdService::InterstitialShown() const { return stage_ == Stage::Shown; }

void HouseAdService::CloseInterstitial() {
    if (stage_ != Stage::Shown) return;
    // Taken out before DestroyInterstitial empties events_. The handler then runs with the stage
    // at None and the canvas hidden, so it can load the next interstitial at once.
    std::function<void()> closed = std::move(events_.onClosed);
    DestroyInterstitial();
    if (closed) closed();
}

void HouseAdService::Step() {
    if (stage_ != Stage::Loading) return;
    // Set before the handler runs: ShowInterstitial does nothing in any other stage, so an
    // onLoaded that shows the advertisement straight away depends on it.
    stage_ = Stage::Loaded;
    // A copy: the handler may replace or drop this interstitial.
    if (std::function<void()> loaded = events_.onLoaded) loaded();
}

}  // namespace felt
