// Puts the game's shell on a phone: the sign-in and advertising stand-ins with the game's
// account and advertisement components, the menu cards and windows with their pages and the
// tutorial, the lobby with its room discovery, the disconnected screen and the lifecycle that moves between them, each stepped at
// its place in the frame. Everything it makes belongs to the phone's scene.
#pragma once

#include <filesystem>
#include <optional>

#include "lifecycle/GameLifecycle.h"
#include "session/DiscoverySettings.h"
#include "session/TableKeeper.h"

namespace felt {

class HouseAdService;
class LocalGamesService;
class PhoneScene;

struct ShellOptions {
    RoomEndpoint room;
    DiscoverySettings discovery;  // how the lobby finds rooms and is found
    bool failSignIn = false;  // the sign-in stand-in answers "failed"
    bool failAds = false;     // every interstitial fails to load, as without a network
    // The preferences file the player's choices are kept in; empty: they last for the run only.
    std::filesystem::path preferencesFile;
    // Links (the rate button's page) go to the system; otherwise they are only recorded.
    bool openLinks = false;
    // Seconds a lost player keeps his seat, from the command line; none: the preferences file's
    // (SeatGrace), or else the session's own.
    std::optional<float> seatGrace;
    // Whether and where a hosted room's table is kept on disk, to resume it.
    TableKeeping keeping;
    // A join link (felt://HOST:PORT/...) to join once the menus are up; empty: none.
    std::string joinLink;
    // The link's room is joined to watch, without a seat.
    bool watchLink = false;
};

class GameShell {
  public:
    // Installs the shell and starts it: the cover shows and the sign-in is asked for.
    static GameLifecycle& Install(PhoneScene& phone, const ShellOptions& options = {});
};

}  // namespace felt
