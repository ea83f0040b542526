// Keeps a hosted room's table on disk while the room is open, so that a host that dies (the
// system kills it, the battery ends) can open the room again: at most once a second after a
// change, and at once when a player leaves. The table is taken and encoded in the frame (a tenth
// of a millisecond for a full table); the disk's part, fsync included, runs on a writer thread.
// A room closed on purpose takes its file with it.
// It also puts a saved table back into a phone that is about to resume the room as its host:
// every object with its whole state, the host's history, and nothing at all when the saved
// table is not sound.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetworkSession.h"
#include "platform/scene/FrameTime.h"
#include "session/SavedTable.h"

namespace felt {

class BackgroundFileWriter;
class Scene;

class TableKeeper {
  public:
    using Log = std::function<void(const std::string&)>;
    // Seconds since 1970; the program's clock, passed in so that tests can set the time.
    using WallClock = std::function<std::int64_t()>;
    static constexpr float kSaveInterval = 1;

    TableKeeper(Scene& scene, NetworkSession& session);
    TableKeeper(const TableKeeper&) = delete;
    TableKeeper& operator=(const TableKeeper&) = delete;
    ~TableKeeper();

    // From now on the table of the hosted room `room` is kept in `file` (the port is the session's).
    void Keep(std::filesystem::path file, SavedRoom room, WallClock clock);
    // Saves when the table, the seats or the history changed and the last save is a second old;
    // at once when a seat was given up.
    void Step(const FrameTime& frame);
    // Takes the table and hands it to the writer; a write that fails is logged once, later.
    void SaveNow();
    // Returns once what was handed to the writer is on the disk (or has failed, and is logged).
    void Finish();
    // The room was closed on purpose: its file goes, nothing is saved any more.
    void Discard();
    // The room ends without being closed (the program stops): a last save, and the file stays.
    void Close();
    bool IsKeeping() const { return !file_.empty(); }
    const std::filesystem::path& File() const { return file_; }

    // Opens the saved room again with this phone as its host: the table and the history back, the
    // deck of the room, the room listening at `address` on its old port with every phone's seat
    // away for it to come back, and the history telling the resume. False with `error` (one
    // line), and then nothing of it is left.
    bool Resume(const SavedTable& table, const std::string& address, std::string& error);
    // The room as it stands, for the file.
    SavedTable Capture() const;
    // Puts `table` into this phone's empty world as its host's and the host's history back; false
    // with `error` (one line) when it is not a sound table, and then nothing of it is left.
    bool Restore(const SavedTable& table, std::string& error);

    Log log;

  private:
    // What a save follows, cheap to take every frame.
    struct Watched {
        std::uint64_t worldChanges = 0;
        std::size_t historySize = 0;
        std::string lastEntry;
        std::vector<std::string> seats;  // digests, in connection order
        bool operator==(const Watched&) const = default;
    };
    Watched Watch() const;
    bool AnyFieldChanged() const;
    bool SeatGivenUp(const Watched& now) const;
    bool Fail(const std::string& why, std::string& error);
    void LogWriteErrors();

    Scene& scene_;
    NetworkSession& session_;
    std::filesystem::path file_;
    SavedRoom room_;
    WallClock clock_;
    Watched saved_;
    std::unique_ptr<BackgroundFileWriter> writer_;  // made when a room is first kept
    std::string lastError_;
    bool due_ = false;
    float sinceSave_ = 0;
};

// Whether and where a program's hosted rooms are kept on disk.
struct TableKeeping {
    bool enabled = false;
    std::filesystem::path file;  // empty: the default file of the room's port (TableFile)
    TableKeeper::WallClock clock;
};

}  // namespace felt
