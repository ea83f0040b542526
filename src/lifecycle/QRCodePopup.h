// The share popup: a QR code to scan that leads a friend to the game (in a room, its join link;
// elsewhere, the game's page), the address under it in text so that it can be typed, a line of
// text and a close button, on its own canvas over the table or the disconnected screen.
#pragma once

#include <functional>
#include <string>

namespace felt {

class Canvas;
class CanvasSet;
class QRCodeImage;
class Text;

class QRCodePopup {
  public:
    // The game's page, shared outside a room.
    static constexpr const char* kGamePage = "https://play.google.com/store/apps/details?id=com.felt.cardtable";

    QRCodePopup(CanvasSet& canvases, int sortOrder, std::function<void()> onClose);

    void SetText(std::string text);
    // What the code leads to, and the address written under it (empty: none).
    void SetLink(std::string link, std::string address);
    const std::string& Link() const;
    const std::string& AddressText() const;
    void Show();
    void Hide();
    bool IsShown() const;

  private:
    Canvas& canvas_;
    Text* text_;
    Text* address_;
    QRCodeImage* code_;
};

}  // namespace felt
