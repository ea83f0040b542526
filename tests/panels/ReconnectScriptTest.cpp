// The committed reconnect and rejoin scripts do on the demo table what their comments say: with
// the guest's network away, the host's player board shows the guest as reconnecting while his
// cards stay in his hand; with it back, the guest takes his seat back with the same cards and the
// host's history says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/TableDemo.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "panels/ReconnectingCover.h"
#include "platform/input/InputScriptParser.h"
#include "platform/input/PhoneInput.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"
#include "registry/SceneManager.h"
#include "table/Card.h"
#include "table/ConnectionMark.h"
#include "table/Hand.h"

namespace felt {
namespace {

// The cards of a hand as `phone` sees them, first to last.
std::vector<NetId> CardsOf(PhoneScene& phone, NetId hand) {
    std::vector<NetId> cards;
    const Hand* seen = phone.GetWorld().Find<Hand>(hand);
    for (int i = 0; seen != nullptr && i < seen->size.Get(); ++i)
        if (const Card* card = seen->GetCard(i)) cards.push_back(card->GetNetId());
    return cards;
}

const PlayerBoardElement* EntryOf(TableDemo& demo, NetId hand) {
    for (const PlayerBoardElement* entry : demo.Host().GetScene().Get<PlayerBoard>()->displayedPlayers)
        if (entry->playerId == hand) return entry;
    return nullptr;
}

const Text& Child(const PlayerBoardElement& entry, std::size_t child) { return *entry.Owner().Child(child).Get<Text>(); }

// Plays `file` from scripts/inputs on the demo table's host; `shot` sees each picture's name.
void PlayScript(TableDemo& demo, const std::string& file, const std::function<void(const std::string&)>& shot) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScriptParser::Load(std::string(FELT_INPUTS_DIR "/") + file, script, error)) << error;
    ScriptedInputSource source(script, 800);
    demo.Host().Input().SetSource(&source);
    source.PlayToEnd([&demo] { demo.Step(InputScript::kFrameTime); },
                     [&shot](const std::string& picture) {
                         SCOPED_TRACE(picture);
                         shot(picture);
                         return true;
                     },
                     [&demo](bool online) { demo.SetGuestOnline(online); });
    demo.Host().Input().SetSource(nullptr);
}

class ReconnectScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        demo.Play();
        ASSERT_TRUE(demo.GuestJoined());
        hand = demo.Guest().Manager().LocalHand()->GetNetId();
        cards = CardsOf(demo.Host(), hand);
        ASSERT_EQ(cards.size(), 3u);
    }

    // Away: faded, marked reconnecting, his cards still his; his own phone tries again under its
    // cover. `hovered`: the entry reads "Reconnecting…" in place of the name.
    void ExpectAway(bool hovered) {
        const PlayerBoardElement* entry = EntryOf(demo, hand);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->connectionMark, std::uint32_t(ConnectionMark::Kind::Reconnecting));
        EXPECT_LT(Child(*entry, 2).style.color.a, 1);
        EXPECT_EQ(CardsOf(demo.Host(), hand), cards);
        EXPECT_TRUE(demo.Guest().GetScene().Get<ReconnectingCover>()->IsShown());
        EXPECT_EQ(demo.Guest().Manager().LocalHand(), nullptr);
        EXPECT_EQ(entry->Owner().Child(5).ActiveSelf(), hovered);
        if (hovered) {
            EXPECT_EQ(Child(*entry, 5).text, "Reconnecting…");
        }
    }

    TableDemo demo{1600, 800};
    NetId hand{};
    std::vector<NetId> cards;
};

TEST_F(ReconnectScriptTest, TheGuestIsShownReconnectingWhileHisCardsStayHis) {
    std::vector<std::string> shots;
    PlayScript(demo, "reconnect.txt", [&](const std::string& file) {
        shots.push_back(file);
        ExpectAway(false);
    });
    EXPECT_EQ(shots, std::vector<std::string>{"reconnect-away.png"});
    // The last frame, the one --screenshot pictures, has the mouse over the guest's entry.
    ExpectAway(true);
}

TEST_F(ReconnectScriptTest, TheGuestTakesItsSeatBackWithTheSameCards) {
    std::vector<std::string> shots;
    PlayScript(demo, "rejoin.txt", [&](const std::string& file) {
        shots.push_back(file);
        const PlayerBoardElement* entry = EntryOf(demo, hand);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->connectionMark, std::uint32_t(ConnectionMark::Kind::Good));
        EXPECT_FALSE(demo.Guest().GetScene().Get<ReconnectingCover>()->IsShown());
    });
    EXPECT_EQ(shots, std::vector<std::string>{"rejoin-back.png"});
    ASSERT_NE(demo.Guest().Manager().LocalHand(), nullptr);
    EXPECT_EQ(demo.Guest().Manager().LocalHand()->GetNetId(), hand);
    EXPECT_EQ(CardsOf(demo.Host(), hand), cards);
    EXPECT_EQ(CardsOf(demo.Guest(), hand), cards);
    const PlayerBoard& board = *demo.Host().GetScene().Get<PlayerBoard>();
    EXPECT_TRUE(board.historyIsShowing);
    const std::string& shown = board.Parts().historyText->Get<Text>()->text;
    EXPECT_NE(shown.find("is back with his cards."), std::string::npos) << shown;
}

}  // namespace
}  // namespace felt
