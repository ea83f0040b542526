/*
 * Keeps the host's table on disk while the game runs, and sets a saved table up again. Step
 * compares a small summary of the table with the one taken at the last save and, when something
 * changed, has SaveNow capture, encode and queue the whole table for the background writer. In the
 * other direction Restore rebuilds the world from a SavedTable, and Resume puts the deck before it
 * and the opening of the room after it. Keep must come before any saving; Discard and Close both
 * end it, the first by removing the file, the second with a last save.
 */
#include "session/TableKeeper.h"

#include "catalogue/DeckBuilder.h"
#include "commands/CommandReceiver.h"
#include "commands/TableInvariants.h"
#include "history/HistoryManager.h"
#include "platform/net/Reader.h"
#include "platform/net/World.h"
#include "platform/net/Writer.h"
#include "platform/prefs/BackgroundFileWriter.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/DeckTransfer.h"
#include "session/TableFile.h"
#include "table/Card.h"
#include "table/Constants.h"
#include "table/Hand.h"

namespace felt {

TableKeeper::TableKeeper(Scene& scene, NetworkSession& session) : scene_(scene), session_(session) {}

TableKeeper::~TableKeeper() = default;

// May be called again for another file or room: the writer is made once and reused.
void TableKeeper::Keep(std::filesystem::path file, SavedRoom room, WallClock clock) {
    if (!writer_) writer_ = std::make_unique<BackgroundFileWriter>();
    file_ = std::move(file);
    room_ = std::move(room);
    clock_ = std::move(clock);
    due_ = true;  // the room as it opens: a host that dies at once still has it
    // Counts the interval as already over, so the next Step as host saves at once.
    sinceSave_ = kSaveInterval;
}

// A summary cheap enough to take every frame, instead of encoding the table to compare it. The
// last history entry is there besides the size, because entries replaced at an equal count would
// not show in the size alone.
TableKeeper::Watched TableKeeper::Watch() const {
    Watched watched;
    watched.worldChanges = scene_.GetWorld().Changes();
    if (const HistoryManager* history = scene_.Get<HistoryManager>(); history && !history->history.empty()) {
        watched.historySize = history->history.size();
        watched.lastEntry = history->history.back();
    }
    // Seats are known by token digest and not by connection, so a player who comes back on a new
    // connection does not look like a new seat.
    for (const NetworkSession::Seat& seat : session_.Seats()) watched.seats.push_back(seat.tokenDigest);
    return watched;
}

// Catches changes inside objects through their dirty bits, stopping at the first one found.
bool TableKeeper::AnyFieldChanged() const {
    const World& world = scene_.GetWorld();
    for (NetId id : world.Ids())
        if (const NetworkObject* object = world.FindObject(id); object && object->DirtyMask() != 0) return true;
    return false;
}

// True when a seat of the last save is gone; new seats do not count. With a and b saved, now a, b
// and c gives false, now b and c gives true.
bool TableKeeper::SeatGivenUp(const Watched& now) const {
    for (const std::string& seat : saved_.seats)
        if (std::find(now.seats.begin(), now.seats.end(), seat) == now.seats.end()) return true;
    return false;
}

void TableKeeper::Step(const FrameTime& frame) {
    // Comes before the early return, so that a write that failed late is still logged once keeping
    // has ended.
    LogWriteErrors();
    if (!IsKeeping() || !session_.IsHost()) return;
    sinceSave_ += frame.deltaTime;
    const Watched now = Watch();
    // due_ is only set here and never cleared, so a change seen between two saves is remembered
    // until the interval is over, even if the dirty bits are gone by then.
    if (!(now == saved_) || AnyFieldChanged()) due_ = true;
    // A seat given up does not wait for the interval: until the next save the file still holds
    // that seat with its token digest.
    if (SeatGivenUp(now) || (due_ && sinceSave_ >= kSaveInterval)) SaveNow();
}

void TableKeeper::SaveNow() {
    if (!IsKeeping()) return;
    // The summary is taken in the same call as the capture below, so the next Step compares
    // against just what was saved.
    saved_ = Watch();
    due_ = false;
    sinceSave_ = 0;
    // Capturing and encoding happen here, on the caller's thread; the writer only gets finished
    // bytes, which later moves at the table cannot alter.
    const std::vector<std::uint8_t> bytes = TableFile::Encode(Capture());
    writer_->Write(file_, std::string(bytes.begin(), bytes.end()));
}

void TableKeeper::Finish() {
    if (writer_) writer_->Finish();
    // Once more after the writer has finished, so that an error of the last write is not lost.
    LogWriteErrors();
}

void TableKeeper::LogWriteErrors() {
    if (!writer_) return;
    for (const std::string& error : writer_->TakeErrors()) {
        // Said once, not once a second, while the disk stays full or the folder unwritable.
        if (log && error != lastError_) log("Cannot save the table: " + error);
        // Only the latest error is remembered: A, A, B, A is logged as A, B, A.
        lastError_ = error;
    }
}

void TableKeeper::Discard() {
    if (!IsKeeping()) return;
    // Needs the path, so it comes before file_ is cleared. Removal goes through the same writer as
    // the saves.
    writer_->Remove(file_);
    file_.clear();
}

// The order matters: SaveNow needs file_, and Finish needs the write already queued.
void TableKeeper::Close() {
    if (!IsKeeping()) return;
    SaveNow();
    Finish();
    file_.clear();
}

// Starts from the room given to Keep and lays over it what the session and the registry say now.
// Changes nothing, so TableHandOver can use it too, for the table it sends.
SavedTable TableKeeper::Capture() const {
    SavedTable table;
    table.room = room_;
    table.room.port = session_.ListeningPort();
    table.room.savedAt = clock_ ? clock_() : 0;
    table.room.roomCode = session_.RoomCode();
    table.room.watchersAllowed = session_.WatchersAllowed();
    // The composition the table was laid from is the registry's, whatever the room was opened with.
    if (const SceneManager* registry = scene_.Get<SceneManager>(); registry && registry->deckBuilder) {
        table.room.deckDefinitionId = registry->deckBuilder->deckDefinition.id;
        table.room.cardCounts = registry->deckBuilder->deckDefinition.cardsCount;
    }
    const World& world = scene_.GetWorld();
    // Saved apart from the objects because the latest ids may belong to objects already gone. If
    // the highest object left is 40 but lastId is 57, numbering goes on above 57.
    table.lastId = world.LastId();
    for (NetId id : world.Ids()) {
        NetworkObject* object = world.FindObject(id);
        Writer state;
        // The whole state, not just the changed fields: Restore reads it into a newly made object.
        object->WriteWhole(state);
        table.objects.push_back({id, std::string(world.TemplateOf(id)), object->Identity().owner, state.Take()});
    }
    table.seats = session_.Seats();
    if (const HistoryManager* history = scene_.Get<HistoryManager>()) table.history = history->history;
    return table;
}

// Clears away a half-built table: the objects, then the registry's lists of cards and hands, which
// would otherwise still name them. Returns false so that callers can fail in one statement.
bool TableKeeper::Fail(const std::string& why, std::string& error) {
    scene_.GetWorld().DestroyAll();
    if (SceneManager* registry = scene_.Get<SceneManager>()) {
        registry->SetAllCards({});
        registry->SetAllHands({});
    }
    error = why;
    return false;
}

// Reopens a saved room on this phone. The table is rebuilt completely before the session listens,
// so a table that does not restore never opens the port, and returning phones find their hands in
// place.
bool TableKeeper::Resume(const SavedTable& table, const std::string& address, std::string& error) {
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return Fail("this phone has no table", error);
    // An own deck is played from this phone's decks: a leaving player's cards are made again from them.
    auto inventory = std::make_shared<Inventory>();
    if (const DeckTransfer* transfer = scene_.Get<DeckTransfer>())
        for (OwnDeckStore::Installed& own : transfer->Decks().List()) inventory->AddOwnDecks({std::move(own.deck)});
    // Capture takes the deck id and the counts from this builder, so later saves carry the same
    // composition on.
    registry->deckBuilder =
        std::make_shared<DeckBuilder>(table.room.deckDefinitionId, table.room.cardCounts, std::move(inventory));
    if (!Restore(table, error)) return false;
    std::string why;
    // A room that asked for a code still does: its phones come back with it, strangers need it.
    session_.SetRoomCode(table.room.roomCode);
    session_.SetWatchersAllowed(table.room.watchersAllowed);
    if (!session_.ResumeHost(address, table.room.port, table.room.playerLimit, table.seats, why)) {
        // Restore has already put the saved history in place, and Fail does not touch the history,
        // so it is emptied here.
        if (HistoryManager* history = scene_.Get<HistoryManager>()) history->CleanHistory();
        return Fail("cannot listen on TCP port " + std::to_string(table.room.port) + " of " + address + ": " + why,
                    error);
    }
    if (HistoryManager* history = scene_.Get<HistoryManager>()) history->AddAction(history->Resumed());
    std::vector<NetId> away;
    // Every hand but the host's belongs to a player who has yet to come back. They are passed on
    // by object id, not by connection.
    for (const Hand* hand : scene_.GetWorld().All<Hand>())
        if (hand->Identity().owner != kHostConnection) away.push_back(hand->GetNetId());
    if (CustomNetworkManager* network = scene_.Get<CustomNetworkManager>()) network->MarkResumed(std::move(away));
    return true;
}

// Rebuilds world, registry and history from `table`, and needs an empty world to start from. It
// leaves the session alone, as Resume and TableHandOver::TakeOver each open the room in their own
// way.
bool TableKeeper::Restore(const SavedTable& table, std::string& error) {
    World& world = scene_.GetWorld();
    SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr || world.Count() != 0) return Fail("this phone is already at a table", error);
    // One hand for the host and for each seat, each seat a phone's: anything else is not a room.
    std::vector<ConnectionId> seated{kHostConnection};
    for (const NetworkSession::Seat& seat : table.seats) {
        // The list starts with the host, so a seat must have a connection above the host's and
        // unlike those before it.
        if (seat.connection <= kHostConnection || std::count(seated.begin(), seated.end(), seat.connection) != 0)
            return Fail("a seat is there twice or names no phone", error);
        seated.push_back(seat.connection);
    }
    std::vector<ConnectionId> handOwners;
    for (const SavedObject& saved : table.objects) {
        const bool hand = saved.templateName == Hand::kTemplateName;
        const bool ownerKnown = std::count(seated.begin(), seated.end(), saved.owner) != 0;
        // An object has an owner exactly when it is a hand, and each owner has one hand. With
        // seats 3 and 5 beside the host, a hand of 4 fails, as does a second hand of 3; cards have
        // no owner and pass, since only hands enter handOwners.
        if (hand != (saved.owner != kNoConnection) || (hand && !ownerKnown) ||
            std::count(handOwners.begin(), handOwners.end(), saved.owner) != 0)
            return Fail("object " + std::to_string(saved.netId) + " belongs to no seat of the room", error);
        if (hand) handOwners.push_back(saved.owner);
        NetworkIdentity identity;
        identity.isServer = identity.isClient = true;
        identity.owner = saved.owner;
        // Not yet the local player: reading its name must not announce the host as joining.
        NetworkObject* object = world.SpawnWithId(saved.templateName, saved.netId, identity);
        if (object == nullptr)
            return Fail("object " + std::to_string(saved.netId) + " (" + saved.templateName + ") cannot be made", error);
        Reader reader(saved.state);
        // Bytes left after reading are refused too: the state was then written for a different set
        // of fields.
        if (!object->ReadFull(reader) || !reader.AtEnd())
            return Fail("the state of object " + std::to_string(saved.netId) + " does not read", error);
    }
    // The owners are all different and all seated by now, so equal counts prove one hand per seat.
    // Three seated with two hands is refused here.
    if (handOwners.size() != seated.size()) return Fail("a seat of the room has no hand", error);
    world.NumberIdsAbove(table.lastId);
    CommandReceiver* receiver = scene_.Get<CommandReceiver>();
    // A second pass, now that every name and color has been read: only here does the host's hand
    // become the local player's.
    for (Hand* hand : world.All<Hand>()) {
        NetworkIdentity identity = hand->Identity();
        identity.isLocalPlayer = identity.owner == kHostConnection;
        hand->SetIdentity(identity);
        // Their joins were told before; a player coming back is told as such, not as new.
        if (receiver != nullptr && !hand->name.Get().empty() && !hand->color.Get().empty())
            receiver->MarkAnnounced(hand->GetNetId());
    }
    // The registry is filled before the check below, which is handed the whole scene. Only the
    // first broken rule goes into the error.
    registry->SetAllHands(world.All<Hand>());
    registry->SetAllCards(world.All<Card>());
    if (const std::vector<std::string> broken = TableInvariants::Check(scene_); !broken.empty())
        return Fail("the table is not sound: " + broken.front(), error);
    // Nobody's finger is on a card any more: every player's phone, the host's too, starts again.
    for (Card* card : world.All<Card>()) {
        card->isBeeingDragged.Set(false);
        card->handDraggingIt.Set(Constants::DEFAULT_UINT);
    }
    // Comes after the last step that can fail, so a refused table leaves the history as it was.
    if (HistoryManager* history = scene_.Get<HistoryManager>()) {
        history->history = table.history;
        history->UpdateHistoryText();
    }
    return true;
}

}  // namespace felt
