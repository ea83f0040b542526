/*
 * Passes the room details held by the entry to the play menu's ConnectToServer, with the menu's
 * watchNext flag marking a join that only watches.
 */
#include "menus/RoomButton.h"

#include "menus/PlayMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace felt {

RoomButton::RoomButton(PlayMenu& playMenu, RoomUri uri, std::string roomVersion, std::string deckId,
                       std::optional<std::vector<std::int32_t>> counts)
    : serverUri(std::move(uri)),
      version(std::move(roomVersion)),
      deckDefinitionId(std::move(deckId)),
      cardCounts(std::move(counts)),
      playMenu_(&playMenu) {}

void RoomButton::Attached() {
    // The handler captures this very entry, so a clone needs its own Attached call to answer with
    // its own room.
    if (Button* button = Owner().Get<Button>()) button->onClick = [this] { OnClickJoinRoomButton(); };
}

void RoomButton::OnClickJoinRoomButton() { playMenu_->ConnectToServer(serverUri, version, deckDefinitionId, cardCounts); }

void RoomButton::OnClickWatchRoomButton() {
    playMenu_->watchNext = true;
    playMenu_->ConnectToServer(serverUri, version, deckDefinitionId, cardCounts);
    playMenu_->watchNext = false;  // a refused join leaves the next one a player's
}

}  // namespace felt
