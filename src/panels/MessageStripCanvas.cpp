/*
 * Builds the message strip from the outside in: the canvas, the picture along its bottom edge, and
 * the text inside the picture. The parts are returned as plain pointers for the caller to fill and
 * switch.
 */
#include "panels/MessageStripCanvas.h"

#include "panels/PanelPictures.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {
constexpr float kBottomMargin = 10;
constexpr float kTextInset = 16;
constexpr Color kTextColor = Color::FromBytes(0xf2, 0xf2, 0xf2);
}  // namespace

MessageStripCanvas::Parts MessageStripCanvas::Build(CanvasSet& canvases, const std::string& style) {
    Parts parts;
    parts.canvas = &canvases.Add(kName, kSortOrder, kScaler);
    const PanelPictures::Size size = PanelPictures::SizeOf(PanelPictures::Kind::MessageStrip);
    RectTransform& strip = parts.canvas->Root().AddChild("MessageStrip");
    // Its own width where the screen is wide enough, the screen's less a margin where not.
    strip.Place({0, 0}, {1, 0}, {0.5f, 0}, {0, kBottomMargin}, {-2 * kBottomMargin, size.height});
    // The strip is anchored to both sides, so its width follows the canvas: 1280 units give 1280 -
    // 2 * 10 = 1260, which this cuts to the picture's width if that is smaller.
    strip.SetMaxSize({size.width, 0});
    Image& picture = strip.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style));
    picture.raycastTarget = false;  // a message never stops a finger
    parts.strip = &picture;
    RectTransform& line = strip.AddChild("Text");
    line.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // The text fills the strip's full height and is drawn in by 16 units at the left and right
    // only.
    line.SetOffsetMin({kTextInset, 0});
    line.SetOffsetMax({-kTextInset, 0});
    TextStyle textStyle;
    textStyle.fontSize = 14;
    textStyle.alignment = TextAnchor::MiddleLeft;
    textStyle.color = kTextColor;
    // Messages are shown as they stand, with no markup read in them.
    textStyle.richText = false;
    parts.text = &line.Add<Text>("", textStyle);
    parts.canvas->SetEnabled(false);
    return parts;
}

}  // namespace felt
