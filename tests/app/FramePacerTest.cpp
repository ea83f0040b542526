// The window's pacing: a frame is drawn when its picture changed or the window lost it, steps
// come at the display's rate while the picture moves and at the slow poll once it has stood still.
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace felt {
namespace {

constexpr FramePacer::Rates kRates{0.02, 0.1, 0.5};

TEST(FramePacerTest, DrawsOnlyAChangedOrLostPicture) {
    FramePacer pacer(kRates);
    struct Case {
        double at;
        std::uint64_t signature;
        bool lost;
        bool drawn;
    };
    const Case cases[] = {
        {0.00, 7, false, true},   // the first frame always
        {0.02, 7, false, false},  // nothing changed
        {0.04, 8, false, true},   // the picture changed
        {0.06, 8, true, true},    // the window lost what it showed
        {0.08, 8, false, false},
        {0.10, 7, false, true},   // back to an earlier picture is still a change
    };
    for (const Case& c : cases) EXPECT_EQ(pacer.Stepped(c.at, c.signature, c.lost), c.drawn) << "at " << c.at;
}

TEST(FramePacerTest, RestsOnceThePictureStoodStillAndWakesOnAnyChange) {
    FramePacer pacer(kRates);
    pacer.Stepped(0, 1, false);
    EXPECT_FALSE(pacer.Resting());
    EXPECT_DOUBLE_EQ(pacer.NextFrame(), 0.02);
    pacer.Stepped(0.49, 1, false);
    EXPECT_FALSE(pacer.Resting());
    pacer.Stepped(0.5, 1, false);
    EXPECT_TRUE(pacer.Resting());
    EXPECT_DOUBLE_EQ(pacer.NextFrame(), 0.6);          // the slow poll
    EXPECT_DOUBLE_EQ(pacer.EarliestFrame(), 0.52);     // an event: a frame after the last
    EXPECT_TRUE(pacer.Stepped(0.6, 2, false));         // a timer or a message changed the picture
    EXPECT_FALSE(pacer.Resting());
    EXPECT_DOUBLE_EQ(pacer.NextFrame(), 0.62);
    pacer.Stepped(1.2, 2, true);                       // a lost window is drawn but is no motion
    EXPECT_TRUE(pacer.Resting());
}

}  // namespace
}  // namespace felt
