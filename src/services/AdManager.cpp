/*
 * Passes banner and interstitial requests to the advertising service and remembers what was asked
 * for, so that destroying or moving something absent is skipped. Each interstitial carries a
 * number in its callbacks, and its events count only while that number is current and unanswered.
 */
#include "services/AdManager.h"

namespace felt {

void AdManager::ShowBanner(AdSize adSize) {
    // The old banner goes first, so two are not held at once.
    CleanBanner();
    service_.CreateBanner(adSize, AdPosition::Bottom);
    bannerViewExists = true;
}

void AdManager::CleanBanner() {
    if (bannerViewExists) service_.DestroyBanner();
    bannerViewExists = false;
}

void AdManager::MoveBanner(AdPosition adPosition) {
    if (bannerViewExists) service_.SetBannerPosition(adPosition);
}

void AdManager::ShowInterstitial() {
    const std::uint32_t request = ++request_;
    answered_ = false;
    interstitialRequested_ = true;
    InterstitialEvents events;
    events.onLoaded = [this, request] { HandleOnInterstitialAdLoaded(request); };
    // A failed load leads back to the menus like a closed advertisement.
    events.onClosed = [this, request] { HandleOnInterstitialAdClosed(request); };
    events.onFailedToLoad = [this, request] { HandleOnInterstitialAdClosed(request); };
    service_.LoadInterstitial(std::move(events));
}

void AdManager::HandleOnInterstitialAdLoaded(std::uint32_t request) {
    // If request 1 reports after request 2 has started, 1 differs from 2 and the event is dropped.
    if (request != request_ || answered_) return;
    service_.ShowInterstitial();
    interstitialExists = true;
}

void AdManager::HandleOnInterstitialAdClosed(std::uint32_t request) {
    if (request != request_ || answered_) return;
    // Set before the callback, which may itself start an interstitial and reset the flag.
    answered_ = true;
    if (onInterstitialFinished) onInterstitialFinished();
}

void AdManager::CleanInterstitial() {
    if (interstitialRequested_) service_.DestroyInterstitial();
    interstitialRequested_ = false;
    interstitialExists = false;
}

}  // namespace felt
