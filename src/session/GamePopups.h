// The in-game popups as the rest of a phone sees them: whether the quit confirmation or the share
// popup is up, and the share popup's switch. The player board's buttons do nothing while the quit
// popup is up, and its share button toggles the share popup through here. The game's lifecycle
// owns the real popups and provides itself under this interface; until it does, a phone carries
// PopupFlags, which only remembers what was asked.
#pragma once

namespace felt {

class GamePopups {
  public:
    virtual ~GamePopups() = default;
    virtual bool QuitPopupShown() const = 0;
    virtual bool QRCodePopupShown() const = 0;
    virtual void ShowQRCodePopup() = 0;
    virtual void HideQRCodePopup() = 0;
};

}  // namespace felt
