// Stand-in popups for a phone without the game's lifecycle: two flags that the share switch sets
// and clears, and that tests set to put the quit confirmation up.
#pragma once

#include "session/GamePopups.h"

namespace felt {

class PopupFlags : public GamePopups {
  public:
    bool quitPopupShown = false;
    bool qrCodePopupShown = false;

    bool QuitPopupShown() const override { return quitPopupShown; }
    bool QRCodePopupShown() const override { return qrCodePopupShown; }
    void ShowQRCodePopup() override { qrCodePopupShown = true; }
    void HideQRCodePopup() override { qrCodePopupShown = false; }
};

}  // namespace felt
