// The size of the player list for a number of entries, in the player board canvas's units: each
// entry is ENTRY_HEIGHT high (PHONE_ENTRY_HEIGHT on a phone-sized screen, where the canvas is
// drawn at its least legible scale and 30 units would be a 5.3 mm target for a finger, under 7), the content has a small margin, and the visible part of the list
// grows with it up to MAX_VISIBLE_HEIGHT, past which the list scrolls. The list sits below the
// board's header, LEFT units in and TOP units down.
#pragma once

#include <algorithm>

#include "platform/math/Vec2.h"

namespace felt {

struct PlayerListSize {
    static constexpr float ENTRY_HEIGHT = 30;
    static constexpr float PHONE_ENTRY_HEIGHT = 40;
    static constexpr float MARGIN = 2;
    // Wider than the 220 of old: an entry now holds the score and, on the own one, the "you" tag
    // beside the name, and a numbered name ("Player 2") must still read whole.
    static constexpr float WIDTH = 256;
    static constexpr float MAX_VISIBLE_HEIGHT = 220;
    // The scroll view's corner offsets before its size is set: LEFT from the board's left edge,
    // TOP below the board's top edge.
    static constexpr Vec2 OFFSET_MIN{10, 0};
    static constexpr Vec2 OFFSET_MAX{0, -80};

    float contentHeight = MARGIN;
    float visibleHeight = MARGIN;

    static constexpr PlayerListSize For(int entries, float entryHeight = ENTRY_HEIGHT) {
        const float content = entryHeight * float(std::max(entries, 0)) + MARGIN;
        return {content, std::min(MAX_VISIBLE_HEIGHT, content)};
    }
};

}  // namespace felt
