// The game's record on one phone: every history entry as this phone filed it (in its language,
// with only what it knew of the cards), stamped with the local time it came. It can append what
// it holds to a text file, one entry a line as "[YYYY-MM-DD HH:MM:SS] text" without markup, and
// can follow a file, appending each entry as it comes. The wall clock is handed in, so that game
// code reads no clock of its own and tests choose the time.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace felt {

class HistoryRecord {
  public:
    using Clock = std::function<std::time_t()>;
    // More than a long evening of moves; the oldest give way beyond it.
    static constexpr std::size_t kMaxLines = 100000;

    explicit HistoryRecord(Clock now) : now_(std::move(now)) {}

    // An entry as the history log filed it.
    void Filed(const std::string& entry);
    // From now on each entry is appended to `file` as it comes, after what the record held.
    bool Follow(const std::filesystem::path& file, std::string& error);
    // Appends the lines not yet written to `file` (all of them the first time); false, with the
    // reason, when the file cannot be written.
    bool AppendTo(const std::filesystem::path& file, std::string& error);
    const std::vector<std::string>& Lines() const { return lines_; }

    // The entry without its colour and size tags.
    static std::string PlainText(const std::string& entry);
    // One line of the file for an entry filed at `when`, local time.
    static std::string Line(std::time_t when, const std::string& entry);
    // A room's name made safe as a part of a file name: no separators, no dots that climb, no
    // control characters; never empty.
    static std::string SafeFileName(const std::string& room);
    // `folder`/<room>-<YYYY-MM-DD>.txt for the local day of `when`.
    static std::filesystem::path SavedFile(const std::filesystem::path& folder, const std::string& room,
                                           std::time_t when);
    // $XDG_DATA_HOME/felt/history, else ~/.local/share/felt/history; empty when neither is set.
    static std::filesystem::path DefaultFolder();
    std::time_t Now() const { return now_(); }

  private:
    bool Write(const std::filesystem::path& file, std::size_t from, std::string& error) const;

    Clock now_;
    std::vector<std::string> lines_;
    std::filesystem::path followed_;
    // How many of the lines each file already holds, so a second save appends only the new ones.
    std::vector<std::pair<std::filesystem::path, std::size_t>> written_;
};

}  // namespace felt
