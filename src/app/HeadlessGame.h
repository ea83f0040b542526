// A phone without a window: it hosts and advertises a room, or searches the network and joins
// the first room of this version it finds, or joins the room at an address it is given (asked
// about first and checked as a found room; a room that cannot be joined ends the run with its
// reason), and prints each history entry as plain text. With a
// bot it also plays. While it searches it says where, every few seconds; a host prints a census
// of its table on request. This is how a person tries a table alone and how load tests run.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "app/PhoneScene.h"
#include "app/TableBot.h"
#include "platform/net/LogLimiter.h"
#include "session/CustomNetworkDiscovery.h"
#include "session/DiscoverySettings.h"
#include "session/RoomProbe.h"
#include "session/SavedTable.h"
#include "session/SessionDiscoveryTransport.h"

namespace felt {

class DeckBuilder;

struct HeadlessOptions {
    bool host = true;  // otherwise join
    bool bot = false;
    std::string roomName;  // empty: the default room name
    int players = 16;
    std::string deck = "deck_1";
    std::string name = "Player";
    std::string color = "White";
    std::string language = "English";
    std::string listenAddress = "0.0.0.0";
    // Join: the room's address or join link; empty: the first room found on the network.
    std::string joinAddress;
    // Host: the code a phone must give to join; join: the code to give. Empty: none.
    std::string roomCode;
    std::uint16_t port = 7777;
    DiscoverySettings discovery;
    NetLimits limits;  // the session's, the peer timeout among them
    std::uint32_t seed = std::random_device{}();
    bool traceMoves = false;  // the bot prints "Bot move" the moment it moves
    float statusEvery = 0;  // seconds between two census lines; 0: only on request
    std::shared_ptr<const OwnDeckStore> decks = {};  // none: the folders the environment names
    // Join: the file that keeps the phone's device token from run to run, so that a phone started
    // again takes its seat back; empty: a new token for this run.
    std::string tokenFile;
    // A host keeps its table in this file (TableKeeper); empty: the default file of its port.
    bool keepTable = false;
    std::filesystem::path tableFile;
    // The host opens the room saved in tableFile (empty: the newest saved room) instead of a new one.
    bool resume = false;
    std::string historyFile;  // each history entry is appended to it as it comes; empty: none
    // A host stopped by SIGINT or SIGTERM first hands its room to its longest-seated player.
    bool handOverOnExit = false;
    // Join: watch the room without a seat. Host: phones may not join to watch.
    bool watch = false;
    bool noWatchers = false;
};

class HeadlessGame {
public:
    using Print = std::function<void(const std::string&)>;

    HeadlessGame(HeadlessOptions options, Print print);

    // Hosts and advertises, or starts searching. False with `error` when hosting fails.
    bool Start(std::string& error);
    void Frame(const FrameTime& frame);
    // Frames in real time until SIGINT or SIGTERM, 4 a second or when a bot's move or a census is
    // due (60 while an own deck is sent), handling what arrives at once in between; SIGUSR1 prints a census;
    // SIGUSR2 makes a host hand its room to its longest-seated player and then exit.
    // Returns the exit code.
    int RunUntilInterrupted();
    // The census of this phone's table (TableCensus).
    std::string Census();

    PhoneScene& Phone() { return phone_; }
    CustomNetworkDiscovery& Discovery() { return discovery_; }
    bool InRoom();
    bool Lost();
    // The line a phone whose session ended prints: why, in English.
    std::string EndLine();

private:
    bool Resume(std::string& error);
    // Host: hands the room to the player seated longest; false when there is nobody to take it.
    bool BeginHandOver();
    // This phone took a room over (TableHandOver): it hosts it from now on, as announced there.
    void Hosting(const SavedTable& table);
    void Advertise(const std::string& room, int players, const DeckBuilder& deck);
    void KeepTable(std::filesystem::path file, const std::string& room, int players, const DeckBuilder& deck);
    void OnServerFound(const DiscoveryResponse& room);
    // Joins the room found or asked about, unless it cannot be joined; false then, the reason printed.
    bool JoinRoom(const DiscoveryResponse& room);
    bool StartJoinByAddress(std::string& error);
    void StepProbe(const FrameTime& frame);
    void PrintSearchLine(const FrameTime& frame);
    void PrintCensusWhenDue(const FrameTime& frame);
    // A line whenever a player's connection mark changes: "Connection of Ann: slow 420 ms".
    void PrintConnectionChanges();
    // "Receiving the deck… 40 %" every tenth of an own deck that comes, and a refusal once.
    void PrintDeckProgress();
    using Clock = std::chrono::steady_clock;
    // Between frames: what just arrived is handled, timed to now, and what it changed is sent on.
    void Relay();
    // The session's clock is brought to `now`, so that it times what arrives between frames.
    void CatchUp(Clock::time_point now);
    // Seconds until the next frame is due: the slow beat of a table nobody watches, sooner for a
    // bot's move or a census, and a display's rate while an own deck is sent.
    double UntilDue();

    HeadlessOptions options_;
    Print print_;
    PhoneScene phone_;
    CustomNetworkDiscovery discovery_;
    SessionDiscoveryTransport transport_;
    std::optional<TableBot> bot_;
    LogLimiter refusedRooms_;
    double sinceStart_ = 0;
    Clock::time_point caughtUp_ = Clock::now();
    float sinceSearchLine_ = 0;
    float sinceCensus_ = 0;
    std::map<std::uint32_t, std::uint32_t> connectionMarks_;  // hand id -> mark last printed
    bool joining_ = false;
    bool failed_ = false;  // a join by address that cannot go ahead: the run ends
    bool handedOver_ = false;  // the room went to another phone: the run ends
    std::optional<RoomProbe> probe_;
    std::string probedAddress_;
    static constexpr int kRefusalPrinted = 100;
    int printedDeckTenth_ = -1;
};

}  // namespace felt
