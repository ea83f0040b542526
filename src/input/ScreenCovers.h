// The screens that cover the table and stop its input while they show: the quit popup, the
// share (QR-code) popup and the loading screen. The game's lifecycle sets them as it shows and
// hides those screens; the finger tracking and the blur read them. Nothing is shown at first.
#pragma once

namespace felt {

struct ScreenCovers {
    bool quitPopupShown = false;
    bool qrCodePopupShown = false;
    bool loadingScreenShown = false;

    bool AnyPopupShown() const { return quitPopupShown || qrCodePopupShown; }
};

}  // namespace felt
