// The advertisements of the game: the banner in the menus and on the game-over screen, and the
// interstitial shown on the way back to the menus after a game. Whatever the interstitial does,
// closed or failed to load, the way back is taken once per interstitial; an interstitial that has
// been cleaned reports nothing more.
#pragma once

#include <cstdint>
#include <functional>

#include "panels/BannerPosition.h"
#include "platform/services/AdService.h"

namespace felt {

class AdManager : public BannerPosition {
  public:
    explicit AdManager(AdService& service) : service_(service) {}

    // The way back to the menus (the lifecycle's cover and main menu), once per interstitial.
    std::function<void()> onInterstitialFinished;

    bool bannerViewExists = false;
    bool interstitialExists = false;

    void DisplayBanner(AdSize adSize) { ShowBanner(adSize); }
    void ShowBanner(AdSize adSize);
    void CleanBanner();
    void MoveBanner(AdPosition adPosition);
    // The message strip moves the banner out of its way.
    void MoveBannerToTop() override { MoveBanner(AdPosition::Top); }
    void MoveBannerToBottom() override { MoveBanner(AdPosition::Bottom); }
    void DisplayInterstitial() { ShowInterstitial(); }
    void ShowInterstitial();
    void CleanInterstitial();
    void Step() { service_.Step(); }

    void HandleOnInterstitialAdLoaded(std::uint32_t request);
    void HandleOnInterstitialAdClosed(std::uint32_t request);

  private:
    AdService& service_;
    bool interstitialRequested_ = false;
    // Numbers the interstitials, so that a late event of an old one is ignored.
    std::uint32_t request_ = 0;
    bool answered_ = true;
};

}  // namespace felt
