// How the player board's share button shows and hides the share popup. The game's lifecycle
// provides the popup under this interface; until one is provided, the board only raises and
// lowers the popup's flag among the screen covers, which is all the table's input looks at.
#pragma once

namespace felt {

class SharePopup {
  public:
    virtual ~SharePopup() = default;
    virtual void ShowQRCodePopup() = 0;
    virtual void HideQRCodePopup() = 0;
};

}  // namespace felt
