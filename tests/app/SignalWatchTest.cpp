#include "app/SignalWatch.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace felt {
namespace {

bool Within(const std::function<bool()>& done) {
    for (int i = 0; i < 5000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The watching thread sleeps until a signal comes; each signal is taken for what it asks, and a
// watch that was never signalled still ends when its loop does (a hang here would stop the test).
TEST(SignalWatchTest, EachSignalIsTakenForWhatItAsksAndAnIdleWatchEnds) {
    struct Case {
        int signal;
        std::function<bool(SignalWatch&)> taken;
    };
    const Case cases[] = {
        {SIGUSR1, [](SignalWatch& w) { return w.TakeCensusRequest(); }},
        {SIGUSR2, [](SignalWatch& w) { return w.TakeHandOverRequest(); }},
        {SIGTERM, [](SignalWatch& w) { return w.StopRequested(); }},
        {SIGINT, [](SignalWatch& w) { return w.StopRequested(); }},
    };
    for (const Case& c : cases) {
        // The stop's deadline is far off: the loop here "finishes" well before it.
        SignalWatch watch{std::chrono::minutes(5)};
        EXPECT_FALSE(c.taken(watch));
        kill(getpid(), c.signal);
        EXPECT_TRUE(Within([&] { return c.taken(watch); })) << "signal " << c.signal;
    }
    { SignalWatch idle; }
    SignalWatch again;
    EXPECT_FALSE(again.TakeCensusRequest());  // the wake of the one before is not taken for a request
}

}  // namespace
}  // namespace felt
