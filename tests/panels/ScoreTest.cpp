// The score sheet over real TCP: a player's editor on one phone changes a score that every phone
// then shows, within the bounds; a run of presses is told once in every phone's history, in its
// language; the census lists the scores; a reset of the game keeps them unless scores are reset too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TableCensus.h"
#include "commands/Commands.h"
#include "feedback/ResetConfirmation.h"
#include "history/HistoryManager.h"
#include "platform/net/NetworkSession.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "panels/TableToolsPanel.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options FewCards() {
    MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 6; ++i) options.cardsCount[std::size_t(i)] = 1;
    return options;
}

class ScoreTest : public ::testing::Test {
  protected:
    ScoreTest() : room(FewCards()) {
        room.Join("Ann", "Red");
        room.Join("Bob", "Green", "French");
        EXPECT_TRUE(room.Settle());
    }

    PhoneScene& Ann() { return room.Client(0); }
    PhoneScene& Bob() { return room.Client(1); }
    NetId BobId() { return Bob().Manager().LocalHand()->GetNetId(); }
    static ScoreEditor& Editor(PhoneScene& phone) { return phone.GetScene().Get<TableToolsPanel>()->Scores(); }
    static const std::vector<std::string>& History(PhoneScene& phone) {
        return phone.GetScene().Get<HistoryManager>()->history;
    }
    static int Entries(PhoneScene& phone, const std::string& text) {
        int n = 0;
        for (const std::string& line : History(phone)) n += line.find(text) != std::string::npos;
        return n;
    }
    void Seconds(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) room.Frame();
    }
    // Bob's score as every phone shows it, once they agree.
    void ExpectBobsScoreEverywhere(std::int32_t score) {
        ASSERT_TRUE(room.Settle());
        for (PhoneScene* phone : room.AllPhones()) {
            EXPECT_EQ(phone->Manager().FindHand(BobId())->score.Get(), score);
            const PlayerBoard& board = *phone->GetScene().Get<PlayerBoard>();
            for (const PlayerBoardElement* entry : board.displayedPlayers)
                if (entry->playerId == BobId()) {
                    EXPECT_EQ(entry->score, score);
                }
        }
    }

    MultiPhoneHarness room;
};

TEST_F(ScoreTest, PressesOnOnePhoneReachEveryPhoneAndTheRunIsToldOnceInEachLanguage) {
    Editor(Ann()).Open(BobId());
    for (int i = 0; i < 3; ++i) {
        Editor(Ann()).Change(+1);
        Seconds(0.2f);
    }
    ExpectBobsScoreEverywhere(3);
    EXPECT_EQ(Entries(room.Host(), "score"), 0) << "told before the presses are over";
    Seconds(ScoreEditor::SETTLE_TIME + 0.2f);
    ASSERT_TRUE(room.Settle());
    EXPECT_EQ(Entries(room.Host(), "<color=#129248>Bob</color>: score 0 \u2192 3."), 1) << History(room.Host()).back();
    EXPECT_EQ(Entries(Ann(), "Bob</color>: score 0 \u2192 3."), 1);
    EXPECT_EQ(Entries(Bob(), "Bob</color> : score 0 \u2192 3."), 1);

    // A typed score, and the next run starts where the last one ended.
    Editor(Ann()).SetValue(-12);
    Editor(Ann()).Close();
    ExpectBobsScoreEverywhere(-12);
    EXPECT_EQ(Entries(room.Host(), "Bob</color>: score 3 \u2192 -12."), 1);
    EXPECT_EQ(TableCensus::Line(room.Host().GetScene()).find("scores (0 0 -12)") != std::string::npos, true)
        << TableCensus::Line(room.Host().GetScene());
}

TEST_F(ScoreTest, ScoresStayWithinTheirBoundsWhateverAPhoneAsks) {
    Editor(Ann()).Open(BobId());
    Editor(Ann()).SetValue(250000);
    EXPECT_EQ(Editor(Ann()).Value(), Hand::MAX_SCORE);
    ExpectBobsScoreEverywhere(Hand::MAX_SCORE);
    Editor(Ann()).Change(+1);
    ExpectBobsScoreEverywhere(Hand::MAX_SCORE);
    // A phone that sends a score past the bounds itself gets the bound.
    Commands::GetCommands(Ann().GetScene())->CmdSetScore(BobId(), -2'000'000'000);
    ExpectBobsScoreEverywhere(Hand::MIN_SCORE);
    // A score for nobody changes nothing.
    Commands::GetCommands(Ann().GetScene())->CmdSetScore(987654, 5);
    ExpectBobsScoreEverywhere(Hand::MIN_SCORE);
}

TEST_F(ScoreTest, AResetOfTheGameKeepsTheScoresUnlessScoresAreResetToo) {
    Commands ann = *Commands::GetCommands(Ann().GetScene());
    ann.CmdSetScore(BobId(), 15);
    ann.CmdSetScore(Ann().Manager().LocalHand()->GetNetId(), 4);
    ExpectBobsScoreEverywhere(15);
    ResetConfirmation& confirmation = *Ann().GetScene().Get<ResetConfirmation>();
    confirmation.Show("English");
    confirmation.OnClickYes();
    ExpectBobsScoreEverywhere(15);
    EXPECT_EQ(Entries(room.Host(), "Ann</color> reset the game."), 1);
    confirmation.Show("English");
    confirmation.OnClickNo();
    ExpectBobsScoreEverywhere(15);
    EXPECT_EQ(Entries(room.Host(), "Ann</color> reset the game."), 1);
    confirmation.Show("English");
    confirmation.OnClickScoresBox();
    EXPECT_TRUE(confirmation.resetScoresToo);
    confirmation.OnClickYes();
    ExpectBobsScoreEverywhere(0);
    // The box starts unticked at every reset.
    confirmation.Show("English");
    EXPECT_FALSE(confirmation.resetScoresToo);
    // A phone whose game ends while it asks is asked no more: here the host closes the room.
    room.Host().Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return !Commands::GetCommands(Ann().GetScene()); }, 600));
    room.Frame();
    EXPECT_FALSE(confirmation.IsShown());
    for (PhoneScene* phone : room.AllPhones())
        for (const Hand* hand : phone->GetWorld().All<Hand>()) EXPECT_EQ(hand->score.Get(), 0);
}

}  // namespace
}  // namespace felt
