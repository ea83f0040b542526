// Where a hand's news goes on its phone: a change of name, colour or cards updates the player's
// entry on the player board, and the owner's phone announces the player through its own player
// once both name and colour are known.
#pragma once

#include "table/HandListener.h"

namespace felt {

class LocalPlayerRelay;
class PlayerBoard;

class HandEvents : public HandListener {
  public:
    HandEvents(PlayerBoard& board, LocalPlayerRelay& relay) : board_(board), relay_(relay) {}

    void UpdatePlayerBoardEntry(Hand& hand) override;
    void AnnounceJoin(Hand& hand) override;

  private:
    PlayerBoard& board_;
    LocalPlayerRelay& relay_;
};

}  // namespace felt
