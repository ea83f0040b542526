// The signals a headless phone answers: SIGINT and SIGTERM stop it, SIGUSR1 asks for a census,
// SIGUSR2 asks a host to hand its room over before it exits.
// They are blocked in the calling thread (and so in every thread it starts later) and taken by
// one thread of this class, so no handler needs state of its own. A stop is kept whatever the
// load: when the frame loop has not finished within the deadline after a stop signal, the
// process ends there.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace felt {

class SignalWatch {
public:
    explicit SignalWatch(std::chrono::milliseconds stopDeadline = std::chrono::milliseconds(1000));
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    // The loop is over: the deadline no longer applies, and the signals are as they were.
    ~SignalWatch();

    bool StopRequested() const { return stop_; }
    // True once for each run of SIGUSR1 since the last call.
    bool TakeCensusRequest() { return census_.exchange(false); }
    // True once for each run of SIGUSR2 since the last call.
    bool TakeHandOverRequest() { return handOver_.exchange(false); }

private:
    void Watch();

    std::chrono::milliseconds stopDeadline_;
    sigset_t signals_;
    sigset_t previous_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> census_{false};
    std::atomic<bool> handOver_{false};
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace felt
