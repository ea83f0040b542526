// Who may see a card's face: the player whose hand holds it, and every player while it lies face
// up on the board or face up on top of the deck (the cards under the top lie hidden beneath it,
// whichever side they show). The host withholds a card's identity from everyone else. Judged
// from the replicated fields, the host's truth, never from what a phone displays.
#pragma once

#include "platform/math/Quat.h"
#include "platform/net/NetworkIdentity.h"

namespace felt {

class Card;
class TableContext;

class CardSight {
  public:
    // A turn about the vertical axis nearer 0 than 180 degrees shows the face.
    static bool ShowsFace(const Quat& rotation);
    // Who may see the card's face now: every player, or the one of `only`, or (neither) nobody.
    struct Viewers {
        bool everyone = false;
        ConnectionId only = kNoConnection;
        bool Include(ConnectionId observer) const { return everyone || (only != kNoConnection && observer == only); }
    };
    static Viewers ViewersOf(const Card& card, TableContext& context);
    // Whether the player of the `observer` connection may see the card's face now.
    static bool MaySeeFace(const Card& card, TableContext& context, ConnectionId observer) {
        return ViewersOf(card, context).Include(observer);
    }
};

}  // namespace felt
