/*
 * Builds the table tools on one canvas: a die button, the roller it stands for, a sort button and
 * a view for thrown dice. It makes only the elements and gives the buttons no handlers; Build
 * returns pointers to them in TableToolsParts, for other code to bind behaviour to. The roller and
 * the dice view start inactive. The die button starts beside the board's header and can be moved
 * below another rectangle with PlaceDieUnder.
 */
#include "panels/TableToolsCanvas.h"

#include <string>

#include "commands/Dice.h"
#include "panels/PanelPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr Color kPanelColor = Color::FromBytes(0x1c, 0x1c, 0x1c);
constexpr Color kButtonColor = Color::FromBytes(0x3a, 0x3a, 0x3a, 0xf0);
constexpr Color kDieColor = Color::FromBytes(0xf4, 0xf1, 0xe8);
constexpr Color kPipColor = Color::FromBytes(0x20, 0x20, 0x20);
// The board's margin from the screen's corner, and the gap between its header and the die.
constexpr float kBoardMargin = 8;
constexpr float kGap = 6;

// Here y counts downwards from the parent's top edge; the sign is turned for the canvas, which
// counts upwards.
void PlaceTopLeft(RectTransform& rect, float x, float y, Vec2 size) {
    rect.Place(kTopLeft, kTopLeft, kTopLeft, {x, -y}, size);
}

TextStyle Style(float size, Color color = Color::White()) {
    TextStyle style;
    style.fontSize = size;
    style.alignment = TextAnchor::MiddleCenter;
    style.bold = true;
    style.color = color;
    style.wrap = false;
    return style;
}

Text& AddLabel(RectTransform& parent, const std::string& text, float size, Color color = Color::White()) {
    RectTransform& rect = parent.AddChild("Label");
    rect.StretchToParent();
    return rect.Add<Text>(text, Style(size, color));
}

// A plain button with a label over its whole face.
Button& AddTextButton(RectTransform& parent, const char* name, Text** label, const std::string& text, float size) {
    RectTransform& rect = parent.AddChild(name);
    rect.Add<Image>("", kButtonColor);
    Button& button = rect.Add<Button>();
    Text& shown = AddLabel(rect, text, size);
    // The label is handed back only on request; callers with a fixed sign or name pass null.
    if (label != nullptr) *label = &shown;
    return button;
}

}  // namespace

TableToolsParts TableToolsCanvas::Build(CanvasSet& canvases) {
    TableToolsParts parts;
    parts.canvas = &canvases.Add(kName, kSortOrder, PlayerBoardCanvas::kScaler);
    RectTransform& root = parts.canvas->Root();
    parts.dieButton = &AddTextButton(root, "DieButton", nullptr, "\u2684", 40);
    PlaceDieBesideHeader(parts.dieButton->Owner());
    BuildRoller(root, parts);
    // Above the right end of the hand's band (the bottom sixth of the screen), clear of its cards.
    parts.sortButton = &AddTextButton(root, "SortButton", &parts.sortLabel, "Sort", 18);
    parts.sortButton->Owner().Place({1, 0}, {1, 0}, {1, 0}, {-16, 128}, {104, 44});
    BuildDiceView(root, parts);
    return parts;
}

// The rectangle's y is its lower edge, counted from the canvas's bottom, while top counts down
// from the canvas's top and centres the die on the header. Were the header 60 high and the button
// 44, top would be 8 + 8 = 16, and a canvas 720 high would give y = 720 - 16 - 44 = 660.
UiRect TableToolsCanvas::DieBesideHeader(Vec2 canvasSize) {
    const PanelPictures::Size header = PanelPictures::SizeOf(PanelPictures::Kind::Header);
    const float size = PlayerBoardCanvas::kButtonSize;
    const float top = kBoardMargin + (header.height - size) / 2;
    return {kBoardMargin + header.width + kGap, canvasSize.y - top - size, size, size};
}

void TableToolsCanvas::PlaceDieBesideHeader(RectTransform& die) {
    // A canvas of zero height makes the result independent of the screen: the upper edge then lies
    // at minus the distance from the top, so a top of 16 comes out as -16 and is turned back to 16
    // for PlaceTopLeft.
    const UiRect beside = DieBesideHeader({0, 0});
    PlaceTopLeft(die, beside.x, -beside.Top(), beside.Size());
}

void TableToolsCanvas::PlaceDieUnder(RectTransform& die, const UiRect& clearOf) {
    const float size = PlayerBoardCanvas::kButtonSize;
    // The die hangs by its top centre, counted from the canvas's bottom left like clearOf. For a
    // clearOf at x 100, y 300 and 200 wide, that point is (200, 294), one gap below its middle.
    die.Place({0, 0}, {0, 0}, {0.5f, 1}, {clearOf.x + clearOf.width / 2, clearOf.y - kGap}, {size, size});
}

void TableToolsCanvas::BuildRoller(RectTransform& root, TableToolsParts& parts) {
    RectTransform& roller = root.AddChild("DiceRoller");
    const float x = kPopupX, y = kPopupY;
    const float button = 44, pad = 10;
    // Each kind brings a button and a gap, and the gap after the last is taken off again: six
    // kinds would give 10 + 300 - 6 + 10 = 314.
    const float width = pad + TableToolsParts::kKinds * (button + kGap) - kGap + pad;
    // Three rows fit the height, 10 + 132 + 12 + 10 = 164: the number of dice, the kinds and the
    // roll button.
    PlaceTopLeft(roller, x, y, {width, pad + 3 * button + 2 * kGap + pad});
    roller.Add<Image>("", kPanelColor);
    parts.fewerDice = &AddTextButton(roller, "FewerDice", nullptr, "\u2212", 26);
    PlaceTopLeft(parts.fewerDice->Owner(), pad, pad, {button, button});
    RectTransform& count = roller.AddChild("DiceCount");
    PlaceTopLeft(count, pad + button + kGap, pad, {button, button});
    parts.diceCount = &count.Add<Text>("2", Style(24));
    parts.moreDice = &AddTextButton(roller, "MoreDice", nullptr, "+", 26);
    PlaceTopLeft(parts.moreDice->Owner(), pad + 2 * (button + kGap), pad, {button, button});
    // Buttons follow the order of Dice::kSides, so a place in parts.kinds is also the place of its
    // number of sides; keep the two in step.
    for (int k = 0; k < TableToolsParts::kKinds; ++k) {
        const std::string name = "d" + std::to_string(Dice::kSides[std::size_t(k)]);
        Button& kind = AddTextButton(roller, "Kind", nullptr, name, 16);
        kind.Owner().name = name;
        PlaceTopLeft(kind.Owner(), pad + float(k) * (button + kGap), pad + button + kGap, {button, button});
        parts.kinds[std::size_t(k)] = &kind;
    }
    parts.rollButton = &AddTextButton(roller, "RollButton", &parts.rollLabel, "Roll", 20);
    PlaceTopLeft(parts.rollButton->Owner(), pad, pad + 2 * (button + kGap), {width - 2 * pad, button});
    roller.SetActive(false);
    parts.roller = &roller;
}

void TableToolsCanvas::BuildDiceView(RectTransform& root, TableToolsParts& parts) {
    RectTransform& view = root.AddChild("DiceView");
    // Each die brings a gap, and one more closes the row: five dice of 50 with gaps of 10 would
    // need 5 * 60 + 10 = 310.
    const float width = TableToolsParts::kMaxDice * (kDieSize + kDieGap) + kDieGap;
    view.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {width, kDieSize + 2 * kDieGap + 36});
    view.Add<Image>("", Color::FromBytes(0x10, 0x10, 0x10, 0xc0));
    view.Add<Button>();
    for (int i = 0; i < TableToolsParts::kMaxDice; ++i) {
        RectTransform& die = view.AddChild("Die");
        // A die is placed by its middle, half a die in from the first gap, so turning or scaling
        // it leaves it centred in its place.
        const float centre = kDieGap + kDieSize / 2;
        die.Place(kTopLeft, kTopLeft, {0.5f, 0.5f}, {centre + float(i) * (kDieSize + kDieGap), -centre},
                  {kDieSize, kDieSize});
        Image& face = die.Add<Image>("", kDieColor);
        // The face takes no touches, leaving them to the button that covers the whole view.
        face.raycastTarget = false;
        parts.faces[std::size_t(i)] = &AddLabel(die, "", 24, kPipColor);
        parts.dice[std::size_t(i)] = &die;
    }
    RectTransform& sum = view.AddChild("Sum");
    sum.Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {0, 30});
    parts.sum = &sum.Add<Text>("", Style(20));
    view.SetActive(false);
    parts.diceView = &view;
}

}  // namespace felt
