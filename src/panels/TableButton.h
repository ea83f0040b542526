// A labelled button standing over the table, such as the Undo chip or a watcher's "Sit down": the
// message strip's picture in the table's style, a highlight under the finger and one bold line
// of text, alone on a canvas of its own. It gives way while something covers the table (the deck
// menu's buttons, the history panel, a popup's question), since it would stand over them.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Vec2.h"

namespace felt {

class Canvas;
class Image;
class RectTransform;
class Scene;
class Text;

class TableButton {
  public:
    TableButton(Canvas& canvas, const std::string& name, Vec2 size, float fontSize, const std::string& style,
                std::function<void()> onClick);
    TableButton(const TableButton&) = delete;
    TableButton& operator=(const TableButton&) = delete;

    RectTransform& Rect() const { return *rect_; }
    const Text& Label() const { return *label_; }
    bool IsShown() const;
    // Shows or hides the button; a shown one takes the table's current style and that label.
    void Show(bool shown, const std::string& style, const std::string& label);

    // Whether the deck menu, the history panel or a popup lies over the table.
    static bool TableIsCovered(Scene& scene);

  private:
    Canvas& canvas_;
    RectTransform* rect_ = nullptr;
    Image* picture_ = nullptr;
    Text* label_ = nullptr;
};

}  // namespace felt
