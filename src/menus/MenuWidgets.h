// The few kinds of controls the menus and popups are made of, built the same way everywhere: a
// labelled button, a line of text and a coloured panel, placed by anchors within their parent.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/ui/TextStyle.h"
#include "table/Constants.h"

namespace felt {

class Button;
class RectTransform;
class Text;

class MenuWidgets {
  public:
    static const Color kInk;
    // The lettering on the light pictures of the Classic style (its window pages, list rows and
    // room entries), where kInk would not show.
    static const Color kDarkInk;
    static const Color kButton;
    static const Color kPanel;
    // The backing of a popup: opaque, so that nothing behind it shows through its text.
    static const Color kPlate;
    // Canvas units per unit of the lobby's list measures (entry heights, list widths).
    static constexpr float kMenuUnit = 3.2f;
    // A page's width in canvas units on a wide screen; an upright phone's pages are narrower.
    static constexpr float kPageWidth = 1040;
    // The window picture's inner frame, as anchors of a page (the picture below its title band):
    // every control of a page stays inside it.
    static constexpr Vec2 kFrameMin{24.0f / 900, 24.0f / 448};
    static constexpr Vec2 kFrameMax{876.0f / 900, 428.0f / 448};
    // The band along the foot of a page where its back and forward buttons sit, clear of the frame.
    static constexpr float kFootBottom = 0.08f;
    static constexpr float kFootTop = 0.22f;
    // Where a page's top control (or list) begins, a little below the frame's top line.
    static constexpr float kTop = 0.93f;

    // The ink of a label drawn straight on the style's pictures; buttons and panels keep kInk.
    static Color InkFor(Constants::UIStyle style);
    // Gives every label under `root` that is drawn on the style's pictures (not on a button or a
    // panel of its own) that style's ink.
    static void InkLabels(RectTransform& root, Constants::UIStyle style);
    static TextStyle Style(float fontSize, TextAnchor alignment = TextAnchor::MiddleCenter, Color color = kInk);
    // A rectangle spanning the anchors' box within the parent, inset by `inset` units all round.
    static RectTransform& Box(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                              float inset = 0);
    static RectTransform& Panel(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                Color color = kPanel);
    // A button over the anchors' box, with its label as the first child.
    static Button& LabelButton(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                               const std::string& label, std::function<void()> onClick, float fontSize = 26);
    static Text& Label(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                       const std::string& text, TextStyle style);
};

}  // namespace felt
