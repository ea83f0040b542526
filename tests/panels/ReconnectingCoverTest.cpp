// The "Reconnecting…" cover counts down the seconds the phone has left to take its seat back, in
// the phone's language, whole seconds rounded up, until it gives up and the cover goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/ReconnectingCover.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/CustomNetworkManager.h"
#include "support/MultiPhoneHarness.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// Given to the room as its seat grace and repeated in the expected lines below, which count from 4
// down to 1; changing it means changing that list too.
constexpr float kSeatGrace = 4;

TEST(ReconnectingCoverTest, TheCoverCountsDownTheGraceLeftInThePhonesLanguage) {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    options.cardsCount[2] = 1;
    options.limits.peerTimeout = 1;
    options.limits.seatGrace = kSeatGrace;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red", "French");
    ASSERT_TRUE(room.Settle());

    // Both references are taken before the connection is lost, so the cover's canvas and its text
    // must already exist while hidden.
    const Canvas& canvas = *ann.GetScene().Get<CanvasSet>()->Find(ReconnectingCover::kName);
    const Text& line = *canvas.Root().Find("ReconnectingStrip/Text")->Get<Text>();
    room.Freeze(room.Host());
    std::vector<std::string> shown;
    ASSERT_TRUE(room.RunUntil([&] {
        // Sampled while the cover is up, a line is kept only when it differs from the last one, so
        // the many frames reading "4 s" leave one entry; the empty check must come first, as
        // back() needs an element.
        if (canvas.IsEnabled() && (shown.empty() || shown.back() != line.text)) shown.push_back(line.text);
        return ann.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue;
    }));
    // The exact match also fails on a skipped second, a count that goes back up, or a "0 s" line
    // shown before the end.
    EXPECT_EQ(shown, (std::vector<std::string>{"Reconnexion… 4 s restantes", "Reconnexion… 3 s restantes",
                                               "Reconnexion… 2 s restantes", "Reconnexion… 1 s restantes"}));
    EXPECT_FALSE(canvas.IsEnabled());
}

TEST(ReconnectingCoverTest, TheLineRoundsUpToWholeSeconds) {
    EXPECT_EQ(ReconnectingCover::Line(89.2f, "English"), "Reconnecting… 90 s left");
    // An exact whole number stays as it is: 90 gives 90, not 91.
    EXPECT_EQ(ReconnectingCover::Line(90, "English"), "Reconnecting… 90 s left");
    EXPECT_EQ(ReconnectingCover::Line(0, "English"), "Reconnecting… 0 s left");
    // Time already overrun reads as 0, never as a negative count.
    EXPECT_EQ(ReconnectingCover::Line(-1, "French"), "Reconnexion… 0 s restantes");
}

}  // namespace
}  // namespace felt
