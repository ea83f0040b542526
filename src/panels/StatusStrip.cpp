/*
 * Builds a plate across the canvas with a text stretched over it, and returns that text for the
 * caller to fill.
 */
#include "panels/StatusStrip.h"

#include "panels/PanelPictures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
constexpr float kSideMargin = 10;
constexpr float kFontSize = 20;
}  // namespace

Text& StatusStrip::Build(Canvas& canvas, const std::string& name, float heightShare, const std::string& style) {
    const PanelPictures::Size size = PanelPictures::SizeOf(PanelPictures::Kind::MessageStrip);
    RectTransform& strip = canvas.Root().AddChild(name);
    // The anchors span the full width, so the width here is relative to it: -20 leaves 10 units
    // free at either side, 780 on a canvas 800 wide. The maximum set next caps it at the picture's
    // own width.
    strip.Place({0, heightShare}, {1, heightShare}, {0.5f, 0.5f}, {}, {-2 * kSideMargin, size.height});
    strip.SetMaxSize({size.width, 0});
    // Touches on the strip pass through to what lies below.
    strip.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style)).raycastTarget = false;
    RectTransform& line = strip.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = kFontSize;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    return line.Add<Text>("", textStyle);
}

}  // namespace felt
