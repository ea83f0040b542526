// Writes whole files atomically (PreferenceFile::Write) on a thread of its own, so that a slow
// disk (an fsync under load takes milliseconds) never holds a frame. Only the newest bytes matter:
// a write still waiting is replaced by the next one. The frame thread collects the outcome later.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace felt {

class BackgroundFileWriter {
  public:
    BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;
    // What waits is written first.
    ~BackgroundFileWriter();

    // Queues the bytes for the file, in place of any write that has not begun.
    void Write(std::filesystem::path file, std::string bytes);
    // Returns once everything queued is on the disk or has failed.
    void Finish();
    // Drops what waits, lets a write under way end, then removes the file: nothing written later
    // brings it back.
    void Remove(const std::filesystem::path& file);
    // The failures since the last call, one line each.
    std::vector<std::string> TakeErrors();

  private:
    struct Job {
        std::filesystem::path file;
        std::string bytes;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::vector<std::string> errors_;
    std::thread thread_;  // last: it starts once the rest exists
};

}  // namespace felt
