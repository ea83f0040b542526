#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "history/HistoryManager.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"  // the registry's header needs it complete

namespace felt {
namespace {

using Entries = std::vector<std::string>;

const std::string kJoin = "<color=#e53f2e>Ann</color> joined the game.";
const std::string kShuffle = "<color=#e53f2e>Ann</color> shuffled the <color=#ffffff>deck</color>.";

class HistoryLogTest : public ::testing::Test {
  protected:
    void AddTimes(const std::string& action, int times) {
        for (int i = 0; i < times; ++i) log.AddAction(action);
    }

    PhoneScene phone;
    HistoryManager& log = phone.GetScene().Emplace<HistoryManager>(phone.GetScene());
};

TEST_F(HistoryLogTest, ARepeatedMoveCountsOnItsOwnLine) {
    AddTimes(kJoin, 3);
    EXPECT_EQ(log.history, Entries{kJoin + " (x3)"});
    log.AddAction(kShuffle);
    AddTimes(kJoin, 11);  // a move in between starts a new count
    EXPECT_EQ(log.history, (Entries{kJoin + " (x3)", kShuffle, kJoin + " (x11)"}));
    log.AddAction(kJoin);
    EXPECT_EQ(log.history.back(), kJoin + " (x12)");
}

// Only the action itself, bare or with a counter, is counted; a last line that merely contains
// the action's text gets the action as a new line and stays as it was.
TEST_F(HistoryLogTest, ALineThatOnlyContainsTheActionIsNotCounted) {
    const std::string lasts[] = {
        "<color=#ffffff>Debugging : " + kJoin + "</color>",  // around it
        "Ann said " + kJoin,                                 // before it, nothing after
        kJoin + " (x)",                                      // a counter without a count
        kJoin + " (xtwo)",
        kJoin + " (x-2)",
        kJoin + " (x2)!",
        "<color=#e53f2e>Bob</color> joined the game. (x2)",  // another player's count, same length
    };
    for (const std::string& last : lasts) {
        log.history = {last};
        log.AddAction(kJoin);
        EXPECT_EQ(log.history, (Entries{last, kJoin})) << last;
    }
}

// "move 1" is the start of "move 10": a plain prefix must not read as a repeat either way.
TEST_F(HistoryLogTest, TheLogKeepsTheNewestHundredAndARepeatDropsNothing) {
    for (int i = 0; i <= 100; ++i) log.AddAction("move " + std::to_string(i));
    ASSERT_EQ(log.history.size(), 100u);
    EXPECT_EQ(log.history.front(), "move 1");
    EXPECT_EQ(log.history[9], "move 10");
    EXPECT_EQ(log.history.back(), "move 100");
    log.AddAction("move 100");
    ASSERT_EQ(log.history.size(), 100u);
    EXPECT_EQ(log.history.front(), "move 1");
    EXPECT_EQ(log.history.back(), "move 100 (x2)");
}

TEST_F(HistoryLogTest, TheTextIsTheHeadingThenEveryLineOldestFirst) {
    Entries shown;
    log.onHistoryTextChanged = [&] { shown.push_back(log.historyText); };
    log.AddAction(kJoin);
    AddTimes(kShuffle, 2);
    EXPECT_EQ(shown, (Entries{"<size=15>History :</size>\n" + kJoin,
                              "<size=15>History :</size>\n" + kJoin + "\n" + kShuffle,
                              "<size=15>History :</size>\n" + kJoin + "\n" + kShuffle + " (x2)"}));
    // Entries keep the words they were written in; only the heading follows the language.
    phone.Manager().languageSelection = "French";
    log.UpdateHistoryText();
    EXPECT_EQ(log.historyText, "<size=15>Historique :</size>\n" + kJoin + "\n" + kShuffle + " (x2)");
    EXPECT_EQ(shown.size(), 4u);
}

TEST_F(HistoryLogTest, CleanHistoryStartsANewLogWithoutRedrawing) {
    int redraws = 0;
    log.onHistoryTextChanged = [&] { ++redraws; };
    AddTimes(kJoin, 2);
    log.CleanHistory();
    EXPECT_TRUE(log.history.empty());
    EXPECT_EQ(log.historyText, "");
    EXPECT_EQ(redraws, 2);
    log.AddAction(kJoin);  // no earlier line left to count on
    EXPECT_EQ(log.history, Entries{kJoin});
    EXPECT_EQ(log.historyText, "<size=15>History :</size>\n" + kJoin);
    EXPECT_EQ(redraws, 3);
}

TEST_F(HistoryLogTest, HandleLogColoursTheMessageByItsKind) {
    using T = HistoryManager::LogType;
    struct Case {
        T type;
        const char* trace;
        const char* expected;
    };
    const Case cases[] = {
        {T::Error, "", "<color=#e53f2e>Debugging : boom</color>"},
        {T::Assert, "", "<color=#ffffff>Debugging : boom</color>"},
        {T::Warning, "", "<color=#f1c812>Debugging : boom</color>"},
        {T::Log, "", "<color=#ffffff>Debugging : boom</color>"},
        {T::Exception, "at Deal()",
         "<color=#d35400>Debugging : boom\n<color=#838383>at Deal()</color></color>"},
        {T(42), "", "<color=#ffffff>Debugging : boom</color>"},
    };
    for (const Case& c : cases) {
        log.CleanHistory();
        log.HandleLog("boom", c.trace, c.type);
        EXPECT_EQ(log.history, Entries{c.expected}) << c.expected;
    }
}

}  // namespace
}  // namespace felt
