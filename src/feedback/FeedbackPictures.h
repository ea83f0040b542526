// The resource paths of the drag feedback's own pictures, drawn by the asset generator: the
// drop-target outline (white, in card proportions, tinted in the player's colour) and the hand
// indicator (a band whose top edge rises into the bottom of the screen, also tinted).
#pragma once

#include <string_view>

namespace felt {

struct FeedbackPictures {
    static constexpr std::string_view kTarget = "Table/Target";
    static constexpr std::string_view kHandIndicator = "Table/HandIndicator";
};

}  // namespace felt
