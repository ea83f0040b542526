// The scores are part of the saved table: a save read back and resumed gives every phone the
// scores the players had, each on its player.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "commands/Commands.h"
#include "registry/SceneManager.h"
#include "session/TableFile.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

// Ann's phone sets three scores, the host's table goes through the file's bytes and back, the host
// resumes from the result, and every phone is then asked for each score by hand id.
TEST(SavedScoresTest, ASaveAndALoadGiveTheSameScores) {
    MultiPhoneHarness::Options options;
    options.limits.seatGrace = 30;
    MultiPhoneHarness room(options);
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& bob = room.Join("Bob", "Green");
    ASSERT_TRUE(room.Settle());
    Commands commands = *Commands::GetCommands(ann.GetScene());
    // The ids are copied out here because the same ones must still find the hands after the
    // resume. The values take in the upper limit, a negative score and an ordinary one.
    const std::map<NetId, std::int32_t> scores{{room.Host().Manager().LocalHand()->GetNetId(), Hand::MAX_SCORE},
                                               {ann.Manager().LocalHand()->GetNetId(), -12},
                                               {bob.Manager().LocalHand()->GetNetId(), 40}};
    for (const auto& [hand, score] : scores) commands.CmdSetScore(hand, score);
    // The commands travel from Ann's phone, so the host must have applied them before its table is
    // captured.
    ASSERT_TRUE(room.Settle());

    SavedTable saved;
    std::string error;
    ASSERT_TRUE(TableFile::Decode(TableFile::Encode(room.Host().GetScene().Get<TableKeeper>()->Capture()), saved, error))
        << error;
    ASSERT_TRUE(room.ResumeHost(saved, error)) << error;
    ASSERT_TRUE(room.RunUntil([&] {
        return ann.Manager().LocalHand() != nullptr && bob.Manager().LocalHand() != nullptr;
    }));
    ASSERT_TRUE(room.Settle());
    for (PhoneScene* phone : room.AllPhones())
        for (const auto& [hand, score] : scores) {
            // A missing hand ends the test here, before the next line dereferences it.
            ASSERT_NE(phone->Manager().FindHand(hand), nullptr);
            EXPECT_EQ(phone->Manager().FindHand(hand)->score.Get(), score);
        }
}

}  // namespace
}  // namespace felt
