// Deployment settings of the advertising and store services: the two ad unit ids, the store page
// that the rating button opens on a phone, and the project's web page it opens where no store app
// takes a store address (a desktop). The defaults live here and nowhere else; the command line may
// replace them.
#pragma once

#include <string>

namespace felt {

struct ServiceSettings {
    std::string bannerAdUnitId = "felt-banner-test";
    std::string interstitialAdUnitId = "felt-interstitial-test";
    std::string storePageAddress = "market://details?id=com.felt.cardtable";
    // The store's own web page, which a desktop browser opens.
    std::string projectPageAddress = "https://play.google.com/store/apps/details?id=com.felt.cardtable";
};

}  // namespace felt
