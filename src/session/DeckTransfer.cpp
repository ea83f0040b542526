/*
 * Moves an own deck from host to phone as one byte stream, driven by two entry points: Step, once
 * a frame, and OnBulk, for each message that arrives. On a phone, state_ goes from Idle through
 * Asked and Receiving to Done or Refused, and decides which messages are acceptable. On the host,
 * Serve queues a Sending and Step drains it part by part. Parts carry no file name or offset, so
 * both sides rely on the same order: the manifest, then OwnDeck::Files().
 */
#include "session/DeckTransfer.h"

#include <algorithm>
#include <chrono>

#include "catalogue/DeckBuilder.h"
#include "platform/net/NetworkSession.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "platform/resources/Sha256.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "ui/Wordings.h"

namespace felt {

DeckTransfer::DeckTransfer(Scene& scene, NetworkSession& session, std::shared_ptr<const OwnDeckStore> store)
    : scene_(scene), session_(session), store_(std::move(store)) {}

// Empty while there is no registry or no deck builder. The phone uses it to know what to ask for,
// the host to check that a request names the room's own deck.
std::string DeckTransfer::DeckHash() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr || !registry->deckBuilder) return {};
    return OwnDeck::HashOfId(registry->deckBuilder->deckDefinition.id);
}

bool DeckTransfer::Busy() const {
    return !sendings_.empty() || state_ == State::Asked || state_ == State::Receiving;
}

void DeckTransfer::Step(const FrameTime& frame) {
    if (!session_.IsActive()) return Reset();
    if (!session_.IsHost()) {
        // Polled each frame, since the keeping thread only leaves its result in the future; state_
        // changes here, on the thread that calls Step.
        FinishKeeping();
        return AskIfLacking();
    }
    for (auto it = sendings_.begin(); it != sendings_.end();) {
        bool going = session_.IsConnected(it->connection);
        // Parts go only while little waits towards the phone: the table's next messages queue
        // behind at most that much. A phone that steps less often (a window at rest) sends as
        // much a second, up to a few frames' worth at once.
        const float frames = std::clamp(frame.deltaTime * kFramesPerSecond, 1.0f, kMostFramesAtOnce);
        // At 60 frames a second the window is 64 KiB; a frame of 0.05 s counts as 3 frames and
        // gets 192 KiB, and one of 0.25 s is held to 4 frames, 256 KiB. The queue is tested before
        // each part, so it can pass the window by up to one part.
        const std::size_t window = std::size_t(float(kQueuedBytes) * frames);
        while (going && session_.QueuedBytes(it->connection) < window) going = SendPart(*it);
        it = going ? std::next(it) : sendings_.erase(it);
    }
}

void DeckTransfer::Reset() {
    // A new session starts afresh: another room, maybe another deck. A deck being kept is kept.
    if (keeping_.valid()) keeping_.wait();
    keeping_ = {};
    // Both host and phone fields are cleared, because the next session may give this phone the
    // other role. With served_ empty, a connection number used again can be served again.
    sendings_.clear();
    served_.clear();
    state_ = State::Idle;
    hash_.clear();
    manifestSize_ = 0;
    manifest_.clear();
    files_.clear();
    deck_.reset();
    receivedFiles_.clear();
    file_ = 0;
    received_ = 0;
    total_ = 0;
    refusal_.clear();
}

void DeckTransfer::AskIfLacking() {
    // Leaving Idle is what makes the request go out once: after Asked, Done or Refused nothing is
    // asked until Reset. The early returns below stay Idle, so they are tried again next frame.
    if (state_ != State::Idle) return;
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string hash = DeckHash();
    // A seated phone, or one that watches and was sent the table: either shows the cards.
    const bool watching = session_.IsWatching() && scene_.GetWorld().Count() > 0;
    // A non-empty hash implies that the registry exists, so the pointer needs no test of its own
    // here.
    if (hash.empty() || (registry->LocalHand() == nullptr && !watching)) return;
    hash_ = hash;
    if (store_->FolderOf(hash)) {
        state_ = State::Done;
        return;
    }
    Writer want;
    want.WriteByte(std::uint8_t(Kind::Want));
    want.WriteString(hash);
    session_.SendBulk(kNoConnection, want);
    state_ = State::Asked;
}

void DeckTransfer::OnBulk(ConnectionId from, Reader& reader) {
    std::uint8_t kind = 0;
    if (!reader.ReadByte(kind)) return;
    if (session_.IsHost()) {
        if (Kind(kind) == Kind::Want) Serve(from, reader);
        return;
    }
    // Bulk messages in any other state are dropped, so parts still under way after a refusal do no
    // harm.
    if (state_ == State::Asked || state_ == State::Receiving) Receive(reader, Kind(kind));
}

void DeckTransfer::Serve(ConnectionId from, Reader& reader) {
    std::string hash;
    // A deck is sent once to a phone, and only the room's own.
    if (!reader.ReadString(hash) || hash != DeckHash() ||
        std::find(served_.begin(), served_.end(), from) != served_.end())
        return;
    const std::optional<std::filesystem::path> folder = store_->FolderOf(hash);
    const std::optional<OwnDeck> deck = folder ? OwnDeckStore::ReadManifest(*folder) : std::nullopt;
    // The manifest read back from disk must still give the digest asked for, or the phone would
    // refuse it after the transfer.
    if (!deck || deck->Hash() != hash) return;
    served_.push_back(from);
    Sending sending{from, *folder, {}, 0, {}, 0};
    const std::string manifest = deck->Manifest();
    // The manifest leads because the phone learns from it the names, sizes and digests needed to
    // cut up the bytes that follow.
    sending.files.emplace_back(std::string(OwnDeckStore::kManifest), manifest.size());
    for (const OwnDeck::File* file : deck->Files()) {
        sending.files.emplace_back(file->name, file->size);
    }
    Writer begin;
    begin.WriteByte(std::uint8_t(Kind::Begin));
    begin.WritePackedUInt64(manifest.size());
    session_.SendBulk(from, begin);
    // Nothing but the Begin message leaves here; the parts go from Step, under its queue limit.
    sendings_.push_back(std::move(sending));
}

// A file is read whole when its first part is due and released after its last, so each sending
// holds at most one file in memory. A file of 80,000 bytes leaves as parts of 32,768, 32,768 and
// 14,464 bytes; a part never spans two files.
bool DeckTransfer::SendPart(Sending& sending) {
    if (sending.file >= sending.files.size()) return false;
    const auto& [name, size] = sending.files[sending.file];
    if (sending.offset == 0) {
        sending.bytes = OwnDeckStore::ReadDeckFile(sending.folder, name);
        // A file changed since the deck was added would be refused by the phone, which checks every
        // digest; a file of another size is not sent at all, as the deck holds no more than its size.
        if (sending.bytes.size() != size) {
            // Moving past the last file marks the sending as over, and the false result makes Step
            // erase it.
            sending.file = sending.files.size();
            return false;
        }
    }
    const std::size_t take = std::min(kPartBytes, sending.bytes.size() - sending.offset);
    Writer part;
    part.WriteByte(std::uint8_t(Kind::Part));
    part.WriteBytes(std::span(sending.bytes).subspan(sending.offset, take));
    session_.SendBulk(sending.connection, part);
    sending.offset += take;
    if (sending.offset == sending.bytes.size()) {
        ++sending.file;
        sending.offset = 0;
        sending.bytes.clear();
    }
    return sending.file < sending.files.size();
}

void DeckTransfer::Receive(Reader& reader, Kind kind) {
    // Begin is accepted only as the first answer to a request; a second one, or a part ahead of
    // it, ends in the refusal at the bottom.
    if (kind == Kind::Begin && state_ == State::Asked) {
        if (!reader.ReadPackedUInt64(manifestSize_) || manifestSize_ == 0 || manifestSize_ > kMaxManifestBytes)
            return Refuse("its manifest is too large");
        state_ = State::Receiving;
        return;
    }
    if (kind == Kind::Part && state_ == State::Receiving)
        return keeping_.valid() ? Refuse("the host sent more than the deck holds") : Take(reader.Rest());
    Refuse("the host sent what was not asked for");
}

// Treats the parts as a continuous stream: each pass takes what the manifest or the current file
// still lacks, and leaves the rest of the span to the next pass. File boundaries thus come from
// the manifest's sizes, not from how the host cut its parts.
void DeckTransfer::Take(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty() && state_ == State::Receiving) {
        if (!deck_) {
            const std::size_t take = std::min<std::size_t>(bytes.size(), manifestSize_ - manifest_.size());
            manifest_.append(reinterpret_cast<const char*>(bytes.data()), take);
            received_ += take;
            bytes = bytes.subspan(take);
            if (manifest_.size() < manifestSize_) return;
            // The digest is checked before the manifest is parsed, so sizes and names are used
            // only from the deck the room announced.
            if (Sha256::Of(manifest_) != hash_) return Refuse("its manifest does not match the room's deck");
            std::string error;
            deck_ = OwnDeck::FromManifest(manifest_, error);
            if (!deck_) return Refuse(error);
            // These pointers lead into deck_, which must therefore stay in place until files_ is
            // cleared.
            files_ = deck_->Files();
            total_ = manifestSize_ + deck_->TotalBytes();
            continue;
        }
        if (file_ == files_.size()) return Refuse("the host sent more than the deck holds");
        const OwnDeck::File& file = *files_[file_];
        std::vector<std::uint8_t>& into = receivedFiles_[file.name];
        const std::size_t take = std::min<std::size_t>(bytes.size(), file.size - into.size());
        into.insert(into.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(take));
        received_ += take;
        bytes = bytes.subspan(take);
        if (into.size() < file.size) continue;
        if (Sha256::Of(into) != file.hash) return Refuse(file.name + " does not match its digest");
        ++file_;
    }
    // Reached with the last file checked; the state stays Receiving until FinishKeeping sees the
    // result.
    if (deck_ && file_ == files_.size() && state_ == State::Receiving && !keeping_.valid()) StartKeeping();
}

void DeckTransfer::StartKeeping() {
    // The thread gets its own copy of the deck, the moved files and a share of the store, so it
    // touches no member of this object while frames go on.
    keeping_ = std::async(std::launch::async, [store = store_, deck = *deck_, files = std::move(receivedFiles_)] {
        std::string error;
        return store->KeepReceived(deck, files, error) ? std::string() : error;
    });
    receivedFiles_.clear();
}

void DeckTransfer::FinishKeeping() {
    // A wait of zero seconds only asks whether the thread is done. The get() below empties the
    // future, so a result is handled once.
    if (!keeping_.valid() || keeping_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const std::string error = keeping_.get();
    if (state_ != State::Receiving) return;  // refused meanwhile
    if (!error.empty()) return Refuse(error);
    state_ = State::Done;
}

// Frees the bytes received and keeps the reason for StatusLine. A running keeping thread is not
// stopped; its result is discarded later by FinishKeeping.
void DeckTransfer::Refuse(std::string why) {
    state_ = State::Refused;
    refusal_ = std::move(why);
    receivedFiles_.clear();
    manifest_.clear();
}

int DeckTransfer::Percent() const {
    if (state_ == State::Done) return 100;
    if (total_ == 0) return 0;
    // Held at 99 until the deck is kept, as checking and scaling go on after the last byte. With
    // 4,200 of 10,000 bytes received it gives 42; before the manifest is read total_ is 0 and so
    // is the result.
    return int(std::min<std::uint64_t>(99, received_ * 100 / total_));
}

std::string DeckTransfer::StatusLine(const std::string& language) const {
    const bool french = language == Wordings::FRENCH;
    if (state_ == State::Refused)
        return (french ? "Paquet refusé : " : "The deck was refused: ") + refusal_;
    if (state_ != State::Asked && state_ != State::Receiving) return {};
    return (french ? "Réception du paquet… " : "Receiving the deck… ") + std::to_string(Percent()) + " %";
}

}  // namespace felt
