// Makes the canvas of the table tools, "TableToolsCanvas": the die button beside the player
// board's header (or, on a screen too narrow for it beside the quit button, under that button),
// the dice roller under the header (how many dice, which kind, Roll; hidden), the sort
// button above the right end of the own hand, and the dice shown in the middle of the board with
// the roll's sum under them (hidden). Sizes are canvas units of the player board's reference
// screen, so the tools line up with the board they sit beside.
#pragma once

#include <array>

#include "panels/PlayerBoardCanvas.h"
#include "platform/math/Vec2.h"
#include "platform/ui/UiRect.h"

namespace felt {

class Button;
class Canvas;
class CanvasSet;
class RectTransform;
class Text;

struct TableToolsParts {
    static constexpr int kMaxDice = 6;
    static constexpr int kKinds = 6;

    Canvas* canvas = nullptr;
    Button* dieButton = nullptr;
    RectTransform* roller = nullptr;
    Button* fewerDice = nullptr;
    Button* moreDice = nullptr;
    Text* diceCount = nullptr;
    std::array<Button*, kKinds> kinds{};  // in the order of Dice::kSides
    Button* rollButton = nullptr;
    Text* rollLabel = nullptr;
    Button* sortButton = nullptr;
    Text* sortLabel = nullptr;
    RectTransform* diceView = nullptr;  // also the button that taps the roll away
    std::array<RectTransform*, kMaxDice> dice{};
    std::array<Text*, kMaxDice> faces{};
    Text* sum = nullptr;
};

class TableToolsCanvas {
  public:
    static constexpr const char* kName = "TableToolsCanvas";
    static constexpr int kSortOrder = PlayerBoardCanvas::kSortOrder + 1;
    // Six dice and their gaps fit the narrowest canvas (an upright phone's shorter side).
    static constexpr float kDieSize = 44;
    static constexpr float kDieGap = 10;
    static constexpr float kMinViewWidth = 260;
    // Where the roller and the score editor open: under the board's header, over its list.
    static constexpr float kPopupX = 8;
    static constexpr float kPopupY = 8 + 72 + 6;

    static TableToolsParts Build(CanvasSet& canvases);

    // Where the die button stands on a canvas of that size: beside the board's header, or centred
    // under `clearOf` (a rectangle in this canvas's units) when it would cover it there.
    static UiRect DieBesideHeader(Vec2 canvasSize);
    static void PlaceDieBesideHeader(RectTransform& die);
    static void PlaceDieUnder(RectTransform& die, const UiRect& clearOf);

  private:
    static void BuildRoller(RectTransform& root, TableToolsParts& parts);
    static void BuildDiceView(RectTransform& root, TableToolsParts& parts);
};

}  // namespace felt
