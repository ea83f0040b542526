// What the game asks of an advertising service: one banner at a time (a size, at the top or the
// bottom of the screen) and one full-screen interstitial at a time, which reports that it loaded,
// that the player closed it, or that it could not be loaded. Events come on the frame thread, and
// an interstitial reports loaded at most once and then closed or failed exactly once.
#pragma once

#include <functional>

namespace felt {

enum class AdSize { Banner, SmartBanner };  // standard size, or the screen's full width
enum class AdPosition { Top, Bottom };

struct InterstitialEvents {
    std::function<void()> onLoaded;
    std::function<void()> onClosed;
    std::function<void()> onFailedToLoad;
};

class AdService {
  public:
    virtual ~AdService() = default;

    // Replaces any banner by a new one of that size and position.
    virtual void CreateBanner(AdSize size, AdPosition position) = 0;
    virtual void SetBannerPosition(AdPosition position) = 0;
    virtual void DestroyBanner() = 0;

    // Replaces any interstitial by a new one that starts loading.
    virtual void LoadInterstitial(InterstitialEvents events) = 0;
    // Shows the loaded interstitial; nothing when none has loaded.
    virtual void ShowInterstitial() = 0;
    // Drops the interstitial; it reports nothing more.
    virtual void DestroyInterstitial() = 0;

    // Hands the events that are due to the frame thread.
    virtual void Step() = 0;
};

}  // namespace felt
