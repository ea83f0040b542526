// The full-screen loading cover: the game's name and a line of text over a plain background, on
// its own canvas above the menus and the table (but under the full-screen advertisement). Its
// third child holds the loading text.
#pragma once

#include <string>

namespace felt {

class Canvas;
class CanvasSet;
class Text;

class LoadingCover {
  public:
    static constexpr int kSortOrder = 300;

    explicit LoadingCover(CanvasSet& canvases);

    void Show();
    void Hide();
    bool IsShown() const;
    void SetText(std::string text);
    const std::string& LoadingText() const;

  private:
    Canvas& canvas_;
    Text* text_;
};

}  // namespace felt
