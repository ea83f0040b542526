// The game's record: each phone keeps its own history as timed plain lines, in its language and
// naming only the cards it could see, and appends them to a file; file names from room names
// stay inside their folder. The phones play over real TCP on loopback.
#include "history/HistoryRecord.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "history/HistoryManager.h"
#include "registry/SceneManager.h"
#include "support/MultiPhoneHarness.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Folder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("felt-record-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// 2027-01-01 19:30:05 local time, whatever the zone.
std::time_t AFixedTime() {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_hour = 19;
    local.tm_min = 30;
    local.tm_sec = 5;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(HistoryRecordTest, LinesAreStampedPlainAndAppendedOnlyOnce) {
    std::time_t now = AFixedTime();
    HistoryRecord record([&] { return now; });
    record.Filed(
        "<color=#e53f2e>Ana</color> took a card <color=#ffffff>(Ace of Clubs)</color> from the "
        "<color=#ffffff>board</color>.");
    now += 61;
    record.Filed("<color=#e53f2e>Ana</color> took back a move.");
    EXPECT_EQ(record.Lines(), (std::vector<std::string>{
                                  "[2027-01-01 19:30:05] Ana took a card (Ace of Clubs) from the board.",
                                  "[2027-01-01 19:31:06] Ana took back a move."}));
    const std::filesystem::path folder = Folder("append");
    const std::filesystem::path file = HistoryRecord::SavedFile(folder, "Salon de jeux", now);
    EXPECT_EQ(file, folder / "Salon de jeux-2027-01-01.txt");
    std::filesystem::create_directories(folder);
    std::ofstream(file) << "an earlier game\n";
    std::string error;
    ASSERT_TRUE(record.AppendTo(file, error)) << error;
    record.Filed("<color=#e53f2e>Ana</color> shuffled the <color=#ffffff>deck</color>.");
    ASSERT_TRUE(record.AppendTo(file, error)) << error;
    // What the file held stays; a second save adds only what came since the first.
    EXPECT_EQ(Read(file),
              "an earlier game\n"
              "[2027-01-01 19:30:05] Ana took a card (Ace of Clubs) from the board.\n"
              "[2027-01-01 19:31:06] Ana took back a move.\n"
              "[2027-01-01 19:31:06] Ana shuffled the deck.\n");
    // A folder that cannot be made is a failure, said so.
    EXPECT_FALSE(record.AppendTo(file / "below-a-file.txt", error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(folder);
}

TEST(HistoryRecordTest, RoomNamesBecomeFileNamesThatStayInTheFolder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Salon de jeux", "Salon de jeux"},
        {"../../etc/passwd", "_.._etc_passwd"},
        {"..", "room"},
        {"", "room"},
        {"a\\b:c", "a_b_c"},
        {".hidden", "hidden"},
        {"tab\there", "tab_here"},
        {"Zoé's table", "Zoé's table"},
    };
    for (const auto& [room, safe] : cases) {
        EXPECT_EQ(HistoryRecord::SafeFileName(room), safe) << room;
        const std::filesystem::path file = HistoryRecord::SavedFile("/data/felt/history", room, AFixedTime());
        EXPECT_EQ(file.parent_path(), "/data/felt/history") << room;
    }
}

TEST(HistoryRecordTest, TheDataFolderFollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string before = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/tmp/felt-data", 1);
    EXPECT_EQ(HistoryRecord::DefaultFolder(), "/tmp/felt-data/felt/history");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: the home's folder instead
    EXPECT_NE(HistoryRecord::DefaultFolder(), "relative/path/felt/history");
    if (saved) {
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// Each phone records what it saw, in its language: a card drawn face down is named by no record,
// not even the drawer's, until it lies face up for all; a record that follows a file has each
// entry there as it comes.
TEST(HistoryRecordTest, EveryPhoneRecordsOnlyWhatItSawInItsLanguage) {
    test::MultiPhoneHarness::Options options;
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 6; ++i) options.cardsCount[i] = 1;
    test::MultiPhoneHarness room(options);
    PhoneScene& ana = room.Join("Ana", "Red");
    PhoneScene& bo = room.Join("Bo", "Green", "French");
    ASSERT_TRUE(room.Settle());
    const std::filesystem::path folder = Folder("follow");
    const std::filesystem::path anaFile = folder / "ana.txt", boFile = folder / "bo.txt";
    std::string error;
    ASSERT_TRUE(ana.GetScene().Get<HistoryRecord>()->Follow(anaFile, error)) << error;
    ASSERT_TRUE(bo.GetScene().Get<HistoryRecord>()->Follow(boFile, error)) << error;

    Commands commands = *Commands::GetCommands(ana.GetScene());
    const NetId anaHand = ana.Manager().LocalHand()->GetNetId();
    const NetId card = room.Host().Manager().GetDeck()->GetTopCard()->GetNetId();
    commands.CmdDeckToOwnHandHistory(anaHand, card);
    commands.CmdAddCardToHand(card, anaHand, 0);
    ASSERT_TRUE(room.Settle());
    // She turns it face up in her hand, where she alone sees it, and puts it on the board.
    commands.CmdFlipCard(card);
    ASSERT_TRUE(room.Settle());
    const std::string name = ana.Manager().FindCard(card)->name_en.Get();
    ASSERT_FALSE(name.empty());
    commands.CmdHandToBoardHistory(anaHand, card);
    commands.CmdAddCardToBoard(card, ana.Manager().GetBoard()->GetNetId(), {0, 0, 0});
    ASSERT_TRUE(room.Settle());

    const std::string anaText = Read(anaFile), boText = Read(boFile);
    const std::string french = room.Host().Manager().FindCard(card)->name_fr.Get();
    EXPECT_NE(anaText.find("] Ana draw a card from deck.\n"), std::string::npos) << anaText;
    EXPECT_NE(anaText.find("] Ana dropped a card (" + name + ") on the board.\n"), std::string::npos)
        << anaText;
    EXPECT_NE(boText.find("] Ana a pioché une carte du paquet.\n"), std::string::npos) << boText;
    EXPECT_NE(boText.find("] Ana a déposé une de ses cartes (" + french + ") sur le plateau.\n"),
              std::string::npos)
        << boText;
    for (const std::string& text : {anaText, boText}) {
        EXPECT_EQ(text.find('<'), std::string::npos) << text;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            ASSERT_GE(line.size(), 22u) << line;
            EXPECT_EQ(line[0], '[');
            EXPECT_EQ(line.substr(20, 2), "] ") << line;
        }
    }
    EXPECT_EQ(bo.GetScene().Get<HistoryRecord>()->Lines().size(),
              std::size_t(std::count(boText.begin(), boText.end(), '\n')));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace felt
