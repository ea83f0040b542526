/*
 * Passes a hand's board update on by its net id, and its join announcement as the hand itself.
 */
#include "app/HandEvents.h"

#include "commands/LocalPlayerRelay.h"
#include "panels/PlayerBoard.h"
#include "table/Hand.h"

namespace felt {

void HandEvents::UpdatePlayerBoardEntry(Hand& hand) {
    board_.UpdateElement(hand.GetNetId());
}

void HandEvents::AnnounceJoin(Hand& hand) {
    relay_.AnnounceJoin(hand);
}

}  // namespace felt
