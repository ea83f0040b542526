/*
 * Builds the board's tree of rects, pictures, texts and buttons and hands the pieces back in one
 * PlayerBoardParts. Build makes the canvas and the panel, then passes the same parts through the
 * header, list and history builders, which each fill in their own pointers; the entry template
 * comes last and hangs under no parent. Restyle works later from those parts alone, swapping
 * sprites in place and leaving texts, sizes and visibility as they are. Nothing is kept here
 * between the two calls.
 */
#include "panels/PlayerBoardCanvas.h"

#include "audio/ButtonHighlighter.h"
#include "panels/EntryTap.h"
#include "panels/PanelPictures.h"
#include "panels/PlayerBoardElement.h"
#include "panels/PlayerListSize.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace felt {

namespace {

using Kind = PanelPictures::Kind;

// Anchors and pivots run from 0 to 1 with y upward, so the top-left corner is x 0, y 1.
constexpr Vec2 kTopLeft{0, 1};
constexpr float kMargin = 8;  // from the screen's corner
constexpr Color kCountColor = Color::White();
constexpr Color kScoreColor = Color::FromBytes(0xf1, 0xc8, 0x12);
constexpr Color kHistoryColor = Color::FromBytes(0xd0, 0xd0, 0xd0);
constexpr Color kYouColor = Color::FromBytes(0xe8, 0xe8, 0xe8, 0xc0);

// Places `rect` by its top-left corner, `x` right of and `y` below its parent's top-left corner.
void PlaceTopLeft(RectTransform& rect, float x, float y, Vec2 size) {
    // The minus turns a distance downward into the canvas's upward y: a button 10 below the
    // header's top gets -10.
    rect.Place(kTopLeft, kTopLeft, kTopLeft, {x, -y}, size);
}

Vec2 SizeOf(Kind kind) {
    const PanelPictures::Size size = PanelPictures::SizeOf(kind);
    return {size.width, size.height};
}

// A picture that only decorates: pointers go to what lies under it.
Image& AddPicture(RectTransform& rect, std::string path) {
    Image& image = rect.Add<Image>(std::move(path));
    image.raycastTarget = false;
    return image;
}

TextStyle Style(float size, TextAnchor alignment, bool bold, Color color = Color::White()) {
    TextStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    style.bold = bold;
    style.color = color;
    return style;
}

}  // namespace

PlayerBoardParts PlayerBoardCanvas::Build(CanvasSet& canvases, Scene& scene, const std::string& style) {
    PlayerBoardParts parts;
    parts.canvas = &canvases.Add(kName, kSortOrder, kScaler);
    RectTransform& panel = parts.canvas->Root().AddChild("PlayerBoard");
    // As wide as the history panel, or as the screen leaves room for on an upright phone.
    const float height = -PlayerListSize::OFFSET_MAX.y + PlayerListSize::MAX_VISIBLE_HEIGHT;
    // The anchors span the parent's width, so the x size is a difference from it: 16 less leaves a
    // margin of 8 on both sides. On a canvas 360 units wide the panel gets 344, unless the history
    // picture is narrower, which the next call sets as the limit.
    panel.Place(kTopLeft, {1, 1}, kTopLeft, {kMargin, -kMargin}, {-2 * kMargin, height});
    panel.SetMaxSize({SizeOf(Kind::History).x, 0});
    parts.panel = &panel;
    BuildHeader(panel, style, parts);
    BuildList(panel, parts);
    BuildHistory(panel, style, parts);
    // The template is shared through the parts and is not a child of the list, so Restyle has to
    // reach it separately from the entries shown.
    parts.elementPrefab = BuildEntry(scene, style);
    return parts;
}

// Changes the pictures that depend on the style. The button and entry highlights have one fixed
// path each and are left out. A part that is null, or a rect without an Image, is skipped.
void PlayerBoardCanvas::Restyle(const PlayerBoardParts& parts, const std::string& style) {
    const auto show = [&style](const RectTransform* rect, Kind kind) {
        if (Image* image = rect ? rect->Get<Image>() : nullptr)
            image->sprite = PanelPictures::PathOf(kind, style);
    };
    show(parts.header, Kind::Header);
    show(parts.historyScrollArea, Kind::History);
    show(parts.playerBoardButton ? &parts.playerBoardButton->Owner() : nullptr, Kind::PlayersButton);
    show(parts.historyButton ? &parts.historyButton->Owner() : nullptr, Kind::HistoryButton);
    show(parts.qrCodeButton ? &parts.qrCodeButton->Owner() : nullptr, Kind::ShareButton);
    // Entries made from the template after a change of style must carry the new picture too. Child
    // 0 is the background, which BuildEntry therefore has to add first.
    if (parts.elementPrefab) show(&parts.elementPrefab->Child(0), Kind::Entry);
    if (parts.playerList == nullptr) return;
    for (std::size_t i = 0; i < parts.playerList->ChildCount(); ++i)
        show(&parts.playerList->Child(i).Child(0), Kind::Entry);
}

// Makes a square button whose own image takes the pointer, while the highlight stretched over it
// lets pointers through. The highlight child carries the name ButtonHighlighter declares, so both
// sides share one constant.
Button& PlayerBoardCanvas::AddButton(RectTransform& parent, const char* name, float x,
                                     const std::string& picture) {
    RectTransform& rect = parent.AddChild(name);
    // Centres the button in the header's height: (72 - 52) / 2 leaves 10 above and below.
    PlaceTopLeft(rect, x, (kHeaderHeight - kButtonSize) / 2, {kButtonSize, kButtonSize});
    rect.Add<Image>(picture);
    Button& button = rect.Add<Button>();
    RectTransform& highlight = rect.AddChild(ButtonHighlighter::kHighlightName);
    highlight.StretchToParent();
    AddPicture(highlight, std::string(PanelPictures::BUTTON_HIGHLIGHT));
    rect.Add<ButtonHighlighter>();
    return button;
}

// Lays the header out from left to right in steps of the button size: players button 10 to 62,
// count 62 to 114, history button 120 to 172, share button 178 to 230. The count adjoins its
// button without a gap; a change to one width must be carried into the offsets of those after it.
void PlayerBoardCanvas::BuildHeader(RectTransform& panel, const std::string& style, PlayerBoardParts& parts) {
    RectTransform& header = panel.AddChild("Header");
    PlaceTopLeft(header, 0, 0, SizeOf(Kind::Header));
    header.Add<Image>(PanelPictures::PathOf(Kind::Header, style));
    parts.header = &header;
    const float gap = 6, x0 = 10;
    parts.playerBoardButton =
        &AddButton(header, "PlayerBoardButton", x0, PanelPictures::PathOf(Kind::PlayersButton, style));
    RectTransform& count = header.AddChild("PlayerCount");
    PlaceTopLeft(count, x0 + kButtonSize, (kHeaderHeight - kButtonSize) / 2, {kButtonSize, kButtonSize});
    parts.playerCountLabel = &count.Add<Text>("0", Style(26, TextAnchor::MiddleCenter, true, kCountColor));
    // Under the count, a plate hanging from the header's lower edge: wider than the count, centred
    // on it, and shown only while somebody watches.
    constexpr float kWatchersWidth = 150, kWatchersHeight = 22;
    RectTransform& watchers = header.AddChild("WatcherCount");
    // The count's centre lies at 10 + 1.5 * 52 = 88, so a plate 150 wide starts at 13. Its top is
    // at 72 - 11 = 61, which puts half of its height below the header's edge.
    PlaceTopLeft(watchers, x0 + 1.5f * kButtonSize - kWatchersWidth / 2, kHeaderHeight - kWatchersHeight / 2,
                 {kWatchersWidth, kWatchersHeight});
    AddPicture(watchers, "").color = Color::FromBytes(0x14, 0x14, 0x14, 0xd8);
    RectTransform& line = watchers.AddChild("Text");
    line.StretchToParent();
    TextStyle lineStyle = Style(15, TextAnchor::MiddleCenter, true, kCountColor);
    lineStyle.wrap = false;  // one line, whatever the language
    // The parts get the label, not the plate: the rect to show or hide is the label's parent.
    parts.watcherCountLabel = &line.Add<Text>("", lineStyle);
    watchers.SetActive(false);
    parts.historyButton = &AddButton(header, "HistoryButton", x0 + 2 * kButtonSize + gap,
                                     PanelPictures::PathOf(Kind::HistoryButton, style));
    parts.qrCodeButton = &AddButton(header, "QRCodeButton", x0 + 3 * kButtonSize + 2 * gap,
                                    PanelPictures::PathOf(Kind::ShareButton, style));
}

void PlayerBoardCanvas::BuildList(RectTransform& panel, PlayerBoardParts& parts) {
    RectTransform& view = panel.AddChild("PlayerBoardScrollView");
    // The view starts without a size, so the clipped list stays unseen until the view is given
    // one.
    view.Place(kTopLeft, kTopLeft, kTopLeft, {}, {});
    view.clipsChildren = true;
    RectTransform& content = view.AddChild("PlayerList");
    // Stretched over the view's width and hung from its top edge, the content grows downward as
    // entries come. Its first height is the margin alone, the two halves of the padding below, as
    // for an empty list.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, PlayerListSize::MARGIN});
    content.Add<VerticalLayoutGroup>(
        LayoutPadding{0, 0, PlayerListSize::MARGIN / 2, PlayerListSize::MARGIN / 2}, 0);
    view.Add<ScrollRect>();
    parts.playerBoardScrollView = &view;
    parts.playerList = &content;
}

void PlayerBoardCanvas::BuildHistory(RectTransform& panel, const std::string& style,
                                     PlayerBoardParts& parts) {
    RectTransform& area = panel.AddChild("HistoryScrollArea");
    // Starts at the same offset below the panel's top that Build counts into the panel's height.
    // The width follows the panel and so narrows with it; the height stays the picture's.
    area.Place(kTopLeft, {1, 1}, kTopLeft, {0, PlayerListSize::OFFSET_MAX.y}, {0, SizeOf(Kind::History).y});
    area.Add<Image>(PanelPictures::PathOf(Kind::History, style));
    RectTransform& view = area.AddChild("HistoryScrollView");
    view.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    // Insets the text from the picture's edges by 12 at the sides and 10 at top and bottom: a
    // panel 344 wide leaves 320 for the lines. The offsets come after Place, which sets the rect
    // as a whole.
    view.SetOffsetMin({12, 10});
    view.SetOffsetMax({-12, -10});
    view.clipsChildren = true;
    RectTransform& text = view.AddChild("HistoryText");
    // The pivot on the top edge keeps the first line in place when the text's height changes.
    text.Place({0, 0}, {1, 1}, {0.5f, 1}, {}, {});
    text.Add<Text>("", Style(kHistoryFontSize, TextAnchor::UpperLeft, false, kHistoryColor));
    view.Add<ScrollRect>();
    // Hidden from the start, to agree with PlayerBoard, whose historyIsShowing begins false.
    area.SetActive(false);
    parts.historyScrollArea = &area;
    parts.historyScrollView = &view;
    parts.historyText = &text;
}

// Builds the template of one entry. The order of the AddChild calls on the entry is a contract:
// PlayerBoardElement finds these children by position, from highlight 1 to tap 8, and Restyle
// takes child 0 as the background. A new child belongs at the end, or the constants there must
// move with it.
std::shared_ptr<RectTransform> PlayerBoardCanvas::BuildEntry(Scene& scene, const std::string& style) {
    auto entry = std::make_shared<RectTransform>("PlayerBoardElement");
    entry->SetSizeDelta(SizeOf(Kind::Entry));
    entry->label = PlayerBoardElement::kLabel;
    RectTransform& background = entry->AddChild("Background");
    background.StretchToParent();
    AddPicture(background, PanelPictures::PathOf(Kind::Entry, style));
    RectTransform& highlight = entry->AddChild("Highlight");
    highlight.StretchToParent();
    AddPicture(highlight, std::string(PanelPictures::ENTRY_HIGHLIGHT));
    highlight.SetActive(false);
    // Names are shown as typed: a name that looks like markup is not read as markup.
    TextStyle nameStyle = Style(15, TextAnchor::MiddleLeft, true);
    // Unwrapped, the name's preferred width is that of one line, which is what FitName compares
    // with the room.
    nameStyle.wrap = false;
    nameStyle.richText = false;
    RectTransform& name = entry->AddChild("Name");
    name.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    name.SetOffsetMin({24, 0});
    name.SetOffsetMax({-PlayerBoardElement::kNameRoomRight, 0});
    name.Add<Text>("", nameStyle);
    RectTransform& count = entry->AddChild("CardsCount");
    // Hangs from the right edge at full height, covering the strip from 66 to 26 units left of it.
    count.Place({1, 0}, {1, 1}, {1, 0.5f}, {-26, 0}, {40, 0});
    count.Add<Text>("0", Style(15, TextAnchor::MiddleRight, true));
    // The mark leads the name, clear of the small suit the picture draws beside the count.
    RectTransform& connection = entry->AddChild("Connection");
    // Covers 6 to 22 from the left edge, so it ends before the name begins at 24.
    connection.Place({0, 0}, {0, 1}, {0, 0.5f}, {6, 0}, {16, 0});
    connection.Add<Text>("\u25CF", Style(14, TextAnchor::MiddleCenter, false));
    // In place of the name and count while it shows, on a long press or a hover.
    RectTransform& roundTrip = entry->AddChild("RoundTrip");
    roundTrip.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
    roundTrip.SetOffsetMin({24, 0});
    roundTrip.SetOffsetMax({-26, 0});
    roundTrip.Add<Text>("", Style(15, TextAnchor::MiddleRight, true));
    roundTrip.SetActive(false);
    // On the own entry only, between the name and the count: which of the players is this phone's.
    RectTransform& you = entry->AddChild("You");
    // The pivot is on the tag's right side, so adding its width to the position puts its left edge
    // exactly kNameRoomForYou from the entry's right edge, where SetLocalPlayer ends the name.
    you.Place({1, 0}, {1, 1}, {1, 0.5f}, {-PlayerBoardElement::kNameRoomForYou + PlayerBoardElement::kYouWidth, 0},
              {PlayerBoardElement::kYouWidth, 0});
    you.Add<Text>("", Style(13, TextAnchor::MiddleCenter, false, kYouColor));
    you.SetActive(false);
    // Left of the count: the score. A tap anywhere on the entry opens its editor.
    RectTransform& score = entry->AddChild("Score");
    // The negative height is relative to the entry: the plate is 3 units short of it above and
    // below.
    score.Place({1, 0}, {1, 1}, {1, 0.5f}, {-64, 0}, {PlayerBoardElement::kScoreWidth, -6});
    score.Add<Image>("", Color::FromBytes(0, 0, 0, 0x50)).raycastTarget = false;
    // The number sits one level deeper than the other labels, and SetScore looks for it as child 0
    // of the plate.
    RectTransform& scoreText = score.AddChild("Value");
    scoreText.StretchToParent();
    TextStyle scoreStyle = Style(13, TextAnchor::MiddleCenter, true, kScoreColor);
    scoreStyle.wrap = false;
    scoreText.Add<Text>("0", scoreStyle);
    RectTransform& tap = entry->AddChild("Tap");
    tap.StretchToParent();
    tap.Add<EntryTap>();
    // The component goes on the entry's root, since its child positions count from its owner.
    entry->Add<PlayerBoardElement>(scene);
    return entry;
}

}  // namespace felt
