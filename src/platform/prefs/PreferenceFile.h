// The preferences file on disk (and any small file of ours kept the same way, such as a saved table): its text read with a bound (a huge file, a device or a pipe put in
// its place cannot exhaust memory or hang the start), and written atomically, so that a write cut
// short (a crash, a full disk, the battery) leaves the previous file whole: the text goes to a
// temporary file in the same folder, is flushed to the disk, and only then renamed over the old one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace felt {

class PreferenceFile {
  public:
    // Far above what the game stores (a few hundred bytes); anything larger is not ours.
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    enum class ReadOutcome { Read, Missing, Unreadable };
    struct ReadResult {
        ReadOutcome outcome = ReadOutcome::Missing;
        std::string text;
        std::string reason;  // why it is unreadable
    };

    // `maxBytes`: a larger file is unreadable (a saved table is allowed more than preferences).
    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes = kMaxBytes);
    // Makes the folder if needed; writes through a symbolic link to its file; never replaces what
    // is not a regular file (a device, a pipe, a folder). False with `error` set when the file could
    // not be replaced; the old file is then untouched. `beforeRename`, when set and answering false, stops the write
    // just before the rename, as a crash there would (the tests' way to cut a write short).
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error,
                      const std::function<bool()>& beforeRename = {});
};

}  // namespace felt
