/*
 * Steps a countdown and a set of delayed actions by chosen times, so what runs out in which step
 * is fixed and needs no clock.
 */
#include "platform/scene/FrameTimers.h"

#include <gtest/gtest.h>

#include "platform/scene/Countdown.h"

namespace felt {
namespace {

TEST(CountdownTest, RunsOutOnceAfterItsTime) {
    Countdown c;
    EXPECT_FALSE(c.Step(1));
    c.Start(0.5f);
    EXPECT_FALSE(c.Step(0.25f));
    EXPECT_FLOAT_EQ(c.Remaining(), 0.25f);
    EXPECT_TRUE(c.Step(0.25f));
    EXPECT_FALSE(c.Running());
    EXPECT_FALSE(c.Step(0.25f));
    c.Start(1);
    c.Stop();
    EXPECT_FALSE(c.Step(2));
}

TEST(FrameTimersTest, ActionsRunWhenDueInOrderAndMayCancelOrSetOthers) {
    FrameTimers timers;
    std::vector<std::string> ran;
    // The first action reads this id when it runs, before which it is filled in below; hence the
    // capture by reference.
    FrameTimers::Id later = 0;
    timers.After(0.3f, [&] { ran.push_back("b"); });
    timers.After(0.1f, [&] {
        ran.push_back("a");
        timers.Cancel(later);
        timers.After(0, [&] { ran.push_back("set by a"); });
    });
    later = timers.After(0.2f, [&] { ran.push_back("canceled"); });
    timers.Step(0.05f);
    EXPECT_TRUE(ran.empty());
    // All three are due by 0.55, but "a" cancels the one at 0.2 before its turn, and the
    // zero-delay action it sets waits for the next step.
    timers.Step(0.5f);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    timers.Step(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "set by a"}));
    EXPECT_EQ(timers.Pending(), 0u);
}

}  // namespace
}  // namespace felt
