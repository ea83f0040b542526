// The advertising of this build: it shows Felt's own advertisements and talks to no network. The
// banner is a strip of the "AdBannerCanvas" canvas; the interstitial fills the "AdCanvas" canvas,
// above every other one, until its close button is pressed. An interstitial loads on the next
// frame, or fails at once when `failToLoad` is set (no network, for tests).
#pragma once

#include <optional>

#include "platform/services/AdService.h"

namespace felt {

class Canvas;
class CanvasSet;
class RectTransform;

class HouseAdService : public AdService {
  public:
    static constexpr int kInterstitialSortOrder = 400;
    static constexpr int kBannerSortOrder = 390;

    explicit HouseAdService(CanvasSet& canvases);

    bool failToLoad = false;

    void CreateBanner(AdSize size, AdPosition position) override;
    void SetBannerPosition(AdPosition position) override;
    void DestroyBanner() override;
    void LoadInterstitial(InterstitialEvents events) override;
    void ShowInterstitial() override;
    void DestroyInterstitial() override;
    void Step() override;

    bool BannerShown() const;
    AdSize BannerSize() const { return size_; }
    AdPosition BannerPosition() const { return position_; }
    bool InterstitialShown() const;
    // The close button of the interstitial, as a player presses it.
    void CloseInterstitial();

  private:
    enum class Stage { None, Loading, Loaded, Shown };

    void BuildBanner();
    void BuildInterstitial();
    void PlaceBanner();

    Canvas& bannerCanvas_;
    Canvas& interstitialCanvas_;
    RectTransform* banner_ = nullptr;
    AdSize size_ = AdSize::Banner;
    AdPosition position_ = AdPosition::Bottom;
    Stage stage_ = Stage::None;
    InterstitialEvents events_;
};

}  // namespace felt
