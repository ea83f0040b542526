/*
 * Checks, word for word, the sentences HistoryManager's builders return for a player's move. The
 * fixture puts two equally named cards on a host's board, one of them turned over, adds two named
 * players, and steps the table until the turn is done before it creates the log. The tests then
 * call a builder directly and compare the string it returns, so nothing here depends on the list
 * of past entries. What varies between tests is the side a card shows, whether its name is known,
 * the player's colour and the language selected on each phone's manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "history/HistoryManager.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

using test::TableFixture;

constexpr float kFrame = 1.0f / 60;
// At kFrame a step, this is one second of table time.
constexpr int kSettleFrames = 60;  // long enough for any half turn to finish

// Both languages are filled in because the tests switch between them. Both cards get the same
// names, so only the side shown can make their sentences differ.
void NameCard(Card& card) {
    card.name_en.Set("Ace of Clubs");
    card.name_fr.Set("As de Trèfle");
}

// The colour is given by name, such as "Red"; the expected sentences hold the hex code the
// builders turn it into.
void NamePlayer(Hand& hand, const std::string& name, const std::string& colour) {
    hand.name.Set(name);
    hand.color.Set(colour);
}

// Replaces every "{key}" of `pattern` by its value.
std::string Fill(std::string pattern, const std::vector<std::pair<std::string, std::string>>& values) {
    // The search resumes after the inserted value, so a value that contains its own key is not
    // expanded again. Pairs apply in order, which means a later key is also replaced inside an
    // earlier value. A key must not be empty, or the search would never end. With "{card}" mapped
    // to "", "took a card{card} from" becomes "took a card from".
    for (const auto& [key, value] : values)
        for (auto at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at + value.size()))
            pattern.replace(at, key.size(), value);
    return pattern;
}

// Two cards on the host's board, one shown face up and one turned over, and two players.
class HistoryBuildersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Board& board = t.SpawnOnHost<Board>();
        faceUp = &t.SpawnOnHost<Card>();
        faceDown = &t.SpawnOnHost<Card>();
        NameCard(*faceUp);
        NameCard(*faceDown);
        TableFixture::LinkBoard(board, {faceUp, faceDown});
        // Half a turn about the y axis puts the back in view, but only once the table has been
        // stepped: the side shown follows this value over several frames.
        faceDown->rotation.Set(Quat::Euler(0, 180, 0));
        player = &t.SpawnOnHost<Hand>(true);
        target = &t.SpawnOnHost<Hand>();
        NamePlayer(*player, "Player", "Red");
        NamePlayer(*target, "Bob", "Blue");
        t.StepBoth(kFrame, kSettleFrames);
        // Every expected sentence rests on these two sides, so a card that has not settled stops
        // the test here instead of failing later as a wording mismatch.
        ASSERT_FALSE(faceUp->IsFacingVerso());
        ASSERT_TRUE(faceDown->IsFacingVerso());
        log = &t.host.GetScene().Emplace<HistoryManager>(t.host.GetScene());
    }

    // The pointers below are filled by SetUp and refer to objects of this table. Each test gets a
    // new fixture, so a language or a name set in one does not reach the next.
    TableFixture t;
    Card* faceUp = nullptr;
    Card* faceDown = nullptr;
    Hand* player = nullptr;
    Hand* target = nullptr;
    HistoryManager* log = nullptr;
};

// No language is selected here, so this also holds English as the default.
TEST_F(HistoryBuildersTest, ThePlayerTakingAFaceUpCardFromTheBoard) {
    EXPECT_EQ(log->BoardToOwnHand(*player, *faceUp),
              "<color=#e53f2e>Player</color> took a card <color=#ffffff>(Ace of Clubs)</color> from the "
              "<color=#ffffff>board</color>.");
}

// A phone that was not given a card's identity (the card lay in another hand) leaves it unnamed,
// whatever side it shows there.
TEST_F(HistoryBuildersTest, ACardWhoseNameThisPhoneLacksIsNotNamed) {
    // Wipes the names while the card still lies face up, so the missing name alone must drop the
    // bracketed part along with the space before it.
    faceUp->SetCardIdentity(CardIdentity{});
    EXPECT_EQ(log->HandToBoard(*player, *faceUp), "<color=#e53f2e>Player</color> dropped a card on the <color=#ffffff>board</color>.");
}

// Runs 16 builders in two languages on two cards, 64 comparisons in all. A new builder needs one
// row with both sentences.
TEST_F(HistoryBuildersTest, EveryBuilderInBothLanguagesNamesOnlyAFaceUpCard) {
    using Build = std::function<std::string(const HistoryManager&, const Hand&, const Card&, const Hand&)>;
    // All builders are called through one signature so they fit in one table; a row's lambda
    // ignores the arguments its builder does not take.
    struct Case {
        const char* builder;
        Build build;
        std::string english;  // {P} player, {T} target, {card} the card when its face shows
        std::string french;
    };
    using H = HistoryManager;
    // {card} touches the word before it because its value brings its own leading space. Rows
    // ending in {T} have no full stop, since that comes with the value too. A row without {card},
    // such as HandToOtherHand or FlipCardFromBoard, demands the same sentence for both cards:
    // there even a face-up card goes unnamed.
    const std::vector<Case> cases = {
        {"BoardToDeck",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.BoardToDeck(p, c); },
         "{P} took a card{card} from the <color=#ffffff>board</color> and dropped it on top of the "
         "<color=#ffffff>deck</color>.",
         "{P} a pris une carte{card} du <color=#ffffff>plateau</color> et l'a déposée sur le "
         "<color=#ffffff>paquet</color>."},
        {"BoardToOwnHand",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.BoardToOwnHand(p, c); },
         "{P} took a card{card} from the <color=#ffffff>board</color>.",
         "{P} a pris une carte{card} du <color=#ffffff>plateau</color>."},
        {"BoardToOtherHand",
         [](const H& h, const Hand& p, const Card& c, const Hand& o) { return h.BoardToOtherHand(p, c, o); },
         "{P} gave a card{card} from the <color=#ffffff>board</color> to {T}",
         "{P} a donné une carte{card} du <color=#ffffff>plateau</color> à {T}"},
        {"DeckToBoard",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.DeckToBoard(p, c); },
         "{P} took a card{card} from the <color=#ffffff>deck</color> and dropped it on the "
         "<color=#ffffff>board</color>.",
         "{P} a pris une carte{card} du <color=#ffffff>paquet</color> et l'a déposée sur le "
         "<color=#ffffff>plateau</color>."},
        {"DeckToOwnHand",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.DeckToOwnHand(p, c); },
         "{P} draw a card{card} from <color=#ffffff>deck</color>.",
         "{P} a pioché une carte{card} du <color=#ffffff>paquet</color>."},
        {"DeckToOtherHand",
         [](const H& h, const Hand& p, const Card& c, const Hand& o) { return h.DeckToOtherHand(p, c, o); },
         "{P} gave a card{card} from the <color=#ffffff>deck</color> to {T}",
         "{P} a donné une carte{card} du <color=#ffffff>paquet</color> à {T}"},
        {"HandToDeck",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.HandToDeck(p, c); },
         "{P} dropped a card{card} on top of the <color=#ffffff>deck</color>.",
         "{P} a déposé une de ses cartes{card} sur le <color=#ffffff>paquet</color>."},
        {"HandToBoard",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.HandToBoard(p, c); },
         "{P} dropped a card{card} on the <color=#ffffff>board</color>.",
         "{P} a déposé une de ses cartes{card} sur le <color=#ffffff>plateau</color>."},
        {"HandToOtherHand",
         [](const H& h, const Hand& p, const Card& c, const Hand& o) { return h.HandToOtherHand(p, c, o); },
         "{P} gave a card to {T}", "{P} a donné une carte à {T}"},
        {"FlipCardFromBoard",
         [](const H& h, const Hand& p, const Card& c, const Hand&) { return h.FlipCardFromBoard(p, c); },
         "{P} flipped a card from the <color=#ffffff>board</color>.",
         "{P} a retourné une carte du <color=#ffffff>plateau</color>."},
        {"FlipDeck", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.FlipDeck(p); },
         "{P} flipped the <color=#ffffff>deck</color>.", "{P} a retourné le <color=#ffffff>paquet</color>."},
        {"ShuffleDeck", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.ShuffleDeck(p); },
         "{P} shuffled the <color=#ffffff>deck</color>.", "{P} a mélangé le <color=#ffffff>paquet</color>."},
        {"ResetGame", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.ResetGame(p); },
         "{P} reset the game.", "{P} a réinitialisé la partie."},
        {"Join", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.Join(p); },
         "{P} joined the game.", "{P} a rejoint la partie."},
        {"Leave", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.Leave(p); },
         "{P} was disconnected.", "{P} a été déconnecté."},
        {"DropCards", [](const H& h, const Hand& p, const Card&, const Hand&) { return h.DropCards(p); },
         "{P} dropped cards on the <color=#ffffff>board</color>.",
         "{P} a déposé ses cartes sur le <color=#ffffff>plateau</color>."},
    };
    struct Language {
        const char* name;
        std::string cardPart;
        // Points at the column of Case that holds this language's sentences, so one loop serves
        // both.
        std::string Case::*expected;
    };
    const std::vector<Language> languages = {
        {"English", " <color=#ffffff>(Ace of Clubs)</color>", &Case::english},
        {"French", " <color=#ffffff>(As de Trèfle)</color>", &Case::french},
    };
    for (const Language& language : languages) {
        // Set after the log was created: the builders must follow the selection in force when they
        // are called.
        t.host.Manager().languageSelection = language.name;
        for (const Case& c : cases) {
            const std::vector<std::pair<std::string, std::string>> parts = {
                {"{P}", "<color=#e53f2e>Player</color>"}, {"{T}", "<color=#20679c>Bob</color>."}};
            // Two copies, because only {card} differs between the face-up and the face-down
            // sentence.
            auto withCard = parts, withoutCard = parts;
            withCard.emplace_back("{card}", language.cardPart);
            withoutCard.emplace_back("{card}", "");
            // For BoardToOwnHand in English this expects "took a card", then the white "(Ace of
            // Clubs)", then "from the"; the turned card below expects "took a card from the".
            EXPECT_EQ(c.build(*log, *player, *faceUp, *target), Fill(c.*language.expected, withCard))
                << c.builder << ", face up, " << language.name;
            EXPECT_EQ(c.build(*log, *player, *faceDown, *target), Fill(c.*language.expected, withoutCard))
                << c.builder << ", face down, " << language.name;
        }
    }
}

// Join serves as the probe because its sentence draws one player and no card.
TEST_F(HistoryBuildersTest, PlayersAreDrawnInTheirColour) {
    struct Case {
        const char* colour;
        const char* code;
    };
    // Colour names are matched exactly; an unknown one leaves the tag empty but keeps the entry.
    const Case cases[] = {{"Red", "#e53f2e"},
                          {"Light grey", "#838383"},
                          {"Dark orange", "#d35400"},
                          {"White", "#ffffff"},
                          {"red", ""},
                          {"", ""}};
    // The same hand is renamed on each pass, so the builder has to read name and colour at the
    // call. For "red" the result is "<color=>Zoé B.</color> joined the game."
    for (const Case& c : cases) {
        NamePlayer(*target, "Zoé B.", c.colour);
        EXPECT_EQ(log->Join(*target), std::string("<color=") + c.code + ">Zoé B.</color> joined the game.")
            << c.colour;
    }
}

// Each phone words a move with what it shows of the card at that moment, in its own language.
TEST_F(HistoryBuildersTest, EachPhoneNamesTheCardAsItShowsIt) {
    t.MirrorOnClient(*t.host.Manager().GetBoard());
    // Copied while the host's card still shows its face, so the client starts out with the face in
    // view.
    Card& copy = t.MirrorOnClient(*faceUp);
    t.MirrorOnClient(*faceDown);
    Hand& playerCopy = t.MirrorOnClient(*player);
    // Only the client changes language; the host's log keeps writing English.
    t.client.Manager().languageSelection = "French";
    HistoryManager& clientLog = t.client.GetScene().Emplace<HistoryManager>(t.client.GetScene());

    // Stepping both tables does not carry this change across. It reaches the copy only through
    // SendDelta below, which leaves a span where the two phones show different sides.
    faceUp->rotation.Set(Quat::Euler(0, 180, 0));
    t.StepBoth(kFrame, kSettleFrames);  // the host shows the back; the client has not heard yet
    EXPECT_EQ(log->HandToBoard(*player, *faceUp),
              "<color=#e53f2e>Player</color> dropped a card on the <color=#ffffff>board</color>.");
    EXPECT_EQ(clientLog.HandToBoard(playerCopy, copy),
              "<color=#e53f2e>Player</color> a déposé une de ses cartes <color=#ffffff>(As de "
              "Trèfle)</color> sur le "
              "<color=#ffffff>plateau</color>.");

    // The client now learns of the turn, but its copy still needs the frames that follow to show
    // its back; only then does the name go.
    t.SendDelta(*faceUp);
    t.StepBoth(kFrame, kSettleFrames);
    EXPECT_EQ(
        clientLog.HandToBoard(playerCopy, copy),
        "<color=#e53f2e>Player</color> a déposé une de ses cartes sur le <color=#ffffff>plateau</color>.");
}

}  // namespace
}  // namespace felt
