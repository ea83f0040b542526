#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "support/HostTable.h"

namespace felt {
namespace {

using test::HostTable;

constexpr int kOrders = 24;  // of a 4-card deck
constexpr int kShufflesPerOrder = 500;
// One seed per facing: with the same draws the two facings give mirror-image orders, which would
// test the generator once, not twice.
constexpr std::uint64_t kSeedBacksShown = 4;
constexpr std::uint64_t kSeedFacesShown = 5;
// Chi-square with 23 degrees of freedom: below the 0.1% point of the lower tail the fit would be
// too good to be chance, above the 0.1% point of the upper tail too poor.
constexpr double kTooGood = 7.529;
constexpr double kTooPoor = 49.728;

TEST(ShuffleUniformityTest, EveryOrderOfAFourCardDeckIsEquallyLikelyInBothFacings) {
    for (bool facesShown : {false, true}) {
        HostTable t(4, 0, facesShown ? kSeedFacesShown : kSeedBacksShown);
        HostCommands& commands = t.GetCommands();
        std::map<std::string, int> seen;
        for (int i = 0; i < kOrders * kShufflesPerOrder; ++i) {
            // Every shuffle starts from the same order: repeated shuffles would hide a bias, since
            // even a biased one brings the deck ever closer to uniform.
            commands.CmdSortDeck();
            if (facesShown) commands.CmdFlipDeck();
            commands.CmdShuffleDeck();
            ++seen[t.Labels(t.GetDeck())];
        }
        std::string order = "ABCD";
        double statistic = 0;
        do {
            const double difference = seen[order] - kShufflesPerOrder;
            statistic += difference * difference / kShufflesPerOrder;
        } while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(seen.size(), std::size_t(kOrders)) << "an order that is not one of the deck's";
        const std::string facing = facesShown ? "faces shown" : "backs shown";
        std::cout << facing << ": chi-square " << statistic << " over " << kOrders - 1
                  << " degrees of freedom\n";
        RecordProperty(facesShown ? "chi_square_faces_shown" : "chi_square_backs_shown",
                       std::to_string(statistic));
        EXPECT_GT(statistic, kTooGood) << facing;
        EXPECT_LT(statistic, kTooPoor) << facing;
    }
}

}  // namespace
}  // namespace felt
