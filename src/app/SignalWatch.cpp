#include "app/SignalWatch.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdlib>

namespace felt {

namespace {
// How often the watching thread looks at the clock once a stop is under way.
constexpr long kWakeNanoseconds = 50'000'000;
constexpr char kForcedStop[] = "felt: stopped without finishing the frame: it did not end in time\n";
}  // namespace

SignalWatch::SignalWatch(std::chrono::milliseconds stopDeadline) : stopDeadline_(stopDeadline) {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGUSR1);
    sigaddset(&signals_, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    thread_ = std::thread([this] { Watch(); });
}

SignalWatch::~SignalWatch() {
    finished_ = true;
    // Until a stop, the thread sleeps until a signal comes: one of its own, meant for it alone,
    // wakes it to see that the loop is over.
    pthread_kill(thread_.native_handle(), SIGUSR1);
    thread_.join();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void SignalWatch::Watch() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point stopAt{};
    const timespec wake{0, kWakeNanoseconds};
    while (!finished_) {
        // An idle program wakes for nothing: the clock matters only once a stop has begun.
        const int signal = stop_ ? sigtimedwait(&signals_, nullptr, &wake) : sigwaitinfo(&signals_, nullptr);
        if (finished_) break;
        if (signal == SIGUSR1) census_ = true;
        if (signal == SIGUSR2) handOver_ = true;
        if ((signal == SIGINT || signal == SIGTERM) && !stop_) {
            stop_ = true;
            stopAt = Clock::now() + stopDeadline_;
        }
        if (stop_ && !finished_ && Clock::now() >= stopAt) {
            // The frame thread is stuck in a frame; what it holds is the operating system's to free.
            [[maybe_unused]] const auto written = write(STDERR_FILENO, kForcedStop, sizeof kForcedStop - 1);
            std::_Exit(1);
        }
    }
}

}  // namespace felt
