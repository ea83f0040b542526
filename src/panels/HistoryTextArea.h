// The text of the history panel: it shows the history's composed text and fits its rectangle to
// it, first exactly to its parent, then grown downwards to the height the text needs, so that
// the scroll view can scroll over the whole log.
#pragma once

#include <string>

namespace felt {

class RectTransform;

class HistoryTextArea {
  public:
    explicit HistoryTextArea(RectTransform& text) : text_(text) {}

    void Show(const std::string& historyText);

  private:
    RectTransform& text_;
};

}  // namespace felt
