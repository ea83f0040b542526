#include "platform/prefs/BackgroundFileWriter.h"

#include <pthread.h>

#include <csignal>
#include <functional>
#include <system_error>

#include "platform/prefs/PreferenceFile.h"

namespace felt {

namespace {
// Starts `body` on a thread that takes no signal: a signal meant for the program (a stop, a
// census) must reach the thread that watches for it, never end the program from here.
std::thread WithoutSignals(std::function<void()> body) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    std::thread thread(std::move(body));  // inherits the blocked set
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return thread;
}
}  // namespace

BackgroundFileWriter::BackgroundFileWriter() : thread_(WithoutSignals([this] { Run(); })) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundFileWriter::Write(std::filesystem::path file, std::string bytes) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(file), std::move(bytes)};
    }
    wake_.notify_one();
}

void BackgroundFileWriter::Finish() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void BackgroundFileWriter::Remove(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    pending_.reset();
    idle_.wait(lock, [this] { return !busy_; });
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

std::vector<std::string> BackgroundFileWriter::TakeErrors() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> errors;
    errors.swap(errors_);
    return errors;
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping, with nothing left to write
        Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        std::string error;
        const bool written = PreferenceFile::Write(job.file, job.bytes, error);
        lock.lock();
        busy_ = false;
        if (!written) errors_.push_back(error);
        idle_.notify_all();
    }
}

}  // namespace felt
