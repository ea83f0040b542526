// What the blur reads of the parts of the phone above it, which it may not include: whether a
// popup or the history panel covers the table, and whether a finger (or the mouse button) is down
// on the table. The phone's assembly answers from the popups, the player board and the finger
// tracking; a cue left unanswered reads false.
#pragma once

#include <functional>

namespace felt {

struct BlurCues {
    std::function<bool()> tableIsCovered;
    std::function<bool()> fingerIsDown;

    bool TableIsCovered() const { return tableIsCovered && tableIsCovered(); }
    bool FingerIsDown() const { return fingerIsDown && fingerIsDown(); }
};

}  // namespace felt
