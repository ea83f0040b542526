// Makes the player board's canvas, "PlayerBoardCanvas": the panel in the upper left corner with
// its header (the player-list button, the number of players, the history and share buttons),
// the scrolling list of players below it, the history panel in the same place (hidden), and the
// template of one entry. Pictures follow the interface style. Sizes are canvas units of a
// 1280 x 720 reference screen, scaled by the screen's physical size: on an upright phone the
// canvas may be only 360 units wide, and the history panel narrows to fit.
#pragma once

#include <string>

#include "panels/PlayerBoardParts.h"
#include "platform/ui/CanvasScaler.h"

namespace felt {

class CanvasSet;
class RectTransform;
class Scene;

class PlayerBoardCanvas {
  public:
    static constexpr const char* kName = "PlayerBoardCanvas";
    static constexpr int kSortOrder = 10;
    static constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
    static constexpr float kHeaderHeight = 72;
    static constexpr float kButtonSize = 52;
    static constexpr float kHistoryFontSize = 13;

    // `style` is the card-style choice ("Classic" or "Golden").
    static PlayerBoardParts Build(CanvasSet& canvases, Scene& scene, const std::string& style);
    // Shows the pictures of another style, on the board, its entries and the entry template.
    static void Restyle(const PlayerBoardParts& parts, const std::string& style);

  private:
    static void BuildHeader(RectTransform& panel, const std::string& style, PlayerBoardParts& parts);
    static void BuildList(RectTransform& panel, PlayerBoardParts& parts);
    static void BuildHistory(RectTransform& panel, const std::string& style, PlayerBoardParts& parts);
    static std::shared_ptr<RectTransform> BuildEntry(Scene& scene, const std::string& style);
    static Button& AddButton(RectTransform& parent, const char* name, float x, const std::string& picture);
};

}  // namespace felt
