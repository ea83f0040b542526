// The share popup: a code to scan that leads a friend to the game, with a line of text and a
// close button, on its own canvas over the table or the disconnected screen.
#pragma once

#include <functional>
#include <string>

namespace felt {

class Canvas;
class CanvasSet;
class Text;

class QRCodePopup {
  public:
    static constexpr const char* kPicture = "UI/QRCode";

    QRCodePopup(CanvasSet& canvases, int sortOrder, std::function<void()> onClose);

    void SetText(std::string text);
    void Show();
    void Hide();
    bool IsShown() const;

  private:
    Canvas& canvas_;
    Text* text_;
};

}  // namespace felt
