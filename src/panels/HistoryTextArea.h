// The text of the history panel: it shows the history's composed text and fits its rectangle to
// it, first exactly to its parent, then grown downwards to the height the text needs, so that
// the scroll view can scroll over the whole log. The view keeps its place while the log grows:
// a reader at the newest entry goes on seeing the newest one, a reader further up stays on the
// entries he was reading, as in a live game the entries keep coming while the panel is open.
#pragma once

#include <string>

namespace felt {

class RectTransform;
class ScrollRect;

class HistoryTextArea {
  public:
    // `view` is the scroll view the text is the content of (none: the text is only fitted).
    HistoryTextArea(RectTransform& text, ScrollRect* view) : text_(text), view_(view) {}

    void Show(const std::string& historyText);

  private:
    void Fit();

    RectTransform& text_;
    ScrollRect* view_;
};

}  // namespace felt
