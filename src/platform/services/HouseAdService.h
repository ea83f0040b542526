// The advertising of this build: it shows Felt's own advertisements and talks to no network. The
// banner is a strip of the "AdBannerCanvas" canvas; the interstitial fills the "AdCanvas" canvas,
// above every other one, until its close button is pressed. An interstitial loads on the next
// frame, or fails at once when `failToLoad` is set (no network, for tests). Their lines are the
// game's to give, in the phone's language; until then they show Felt's name alone.
#pragma once

#include <optional>
#include <string>

#include "platform/services/AdService.h"

namespace felt {

class Canvas;
class CanvasSet;
class RectTransform;
class Text;

class HouseAdService : public AdService {
  public:
    static constexpr int kInterstitialSortOrder = 400;
    static constexpr int kBannerSortOrder = 390;

    explicit HouseAdService(CanvasSet& canvases);

    bool failToLoad = false;

    struct Texts {
        std::string banner;        // along the banner, after Felt's name
        std::string interstitial;  // across the full-screen advertisement, under Felt's name
    };
    // Shows these lines from now on, in a banner or interstitial already showing too.
    void SetTexts(const Texts& texts);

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
    Text* bannerLine_ = nullptr;
    Text* interstitialLine_ = nullptr;
    AdSize size_ = AdSize::Banner;
    AdPosition position_ = AdPosition::Bottom;
    Stage stage_ = Stage::None;
    InterstitialEvents events_;
};

}  // namespace felt
