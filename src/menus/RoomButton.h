// One entry of the play menu's room list: what a room's announcement says is needed to join it
// (where it listens, its program version and its deck composition). A press on the entry asks the
// play menu to connect there, its Watch button to watch there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiComponent.h"
#include "session/RoomUri.h"

namespace felt {

class PlayMenu;

class RoomButton : public UiComponent {
  public:
    RoomButton(PlayMenu& playMenu, RoomUri serverUri, std::string version, std::string deckDefinitionId,
               std::optional<std::vector<std::int32_t>> cardCounts);

    RoomUri serverUri;
    std::string version;
    std::string deckDefinitionId;
    std::optional<std::vector<std::int32_t>> cardCounts;

    std::unique_ptr<UiComponent> Clone() const override { return std::make_unique<RoomButton>(*this); }
    // Makes the entry's button call OnClickJoinRoomButton.
    void Attached() override;
    void OnClickJoinRoomButton();
    // The entry's Watch button: joins the room to watch it, without a seat.
    void OnClickWatchRoomButton();

  private:
    PlayMenu* playMenu_;
};

}  // namespace felt
