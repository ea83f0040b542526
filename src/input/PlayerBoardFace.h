// What the finger tracking and the gesture rules need of the player board: the player whose name
// lies under a screen point (the board's "hand" entries take precedence over the table), whether
// the history panel is open (it stops the table's input), and the highlight of the name a card
// would be given to. The player board provides it; a phone without one has no names to drop on.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Vec2.h"

namespace felt {

class PlayerBoardFace {
  public:
    virtual ~PlayerBoardFace() = default;
    // The `playerId` of the last "hand" entry that the board's raycast finds at the screen point
    // (pixels, origin at the bottom left), or none.
    virtual std::optional<std::uint32_t> PlayerIdAt(Vec2 screen) const = 0;
    virtual bool HistoryIsShowing() const = 0;
    virtual void HighlightPlayer(std::uint32_t playerId) = 0;
    virtual void ClearHighlight() = 0;
};

}  // namespace felt
