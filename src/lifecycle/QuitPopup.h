// A confirmation popup on its own canvas: a panel whose second child asks the question and whose
// third and fourth children are the "Yes" and "No" buttons. The game and the disconnected screen
// each have one, with their own handlers.
#pragma once

#include <functional>
#include <string>

namespace felt {

class Canvas;
class CanvasSet;
class Text;

class QuitPopup {
  public:
    QuitPopup(CanvasSet& canvases, const std::string& canvasName, int sortOrder, std::function<void()> onYes,
              std::function<void()> onNo);

    // Writes the question and the two labels in that language.
    void SetTexts(const std::string& languageSelection);
    void Show();
    void Hide();
    bool IsShown() const;
    const std::string& Question() const;

  private:
    Canvas& canvas_;
    Text* question_;
    Text* yes_;
    Text* no_;
};

}  // namespace felt
