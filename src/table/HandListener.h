// What a hand tells the rest of its phone when its player's details change: the player board
// shows the entry, and the owner's phone announces the player once both name and colour are known.
#pragma once

namespace felt {

class Hand;

class HandListener {
public:
    virtual ~HandListener() = default;
    // Name, colour or card count of `hand` changed.
    virtual void UpdatePlayerBoardEntry(Hand& hand) = 0;
    // Runs on the owner's phone when the second of name and colour arrives.
    virtual void AnnounceJoin(Hand& hand) = 0;
};

}  // namespace felt
