// Two phones over loopback, played only with fingers on the guest's screen: every gesture of the
// table reaches the host as the player's commands, the table ends the same on both phones, and
// each move is written in both histories.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <functional>
#include <map>

#include "audio/AudioManager.h"
#include "commands/CommandReceiver.h"
#include "platform/net/LogLimiter.h"
#include "feedback/DeckMenu.h"
#include "feedback/ResetConfirmation.h"
#include "feedback/Shadow.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "history/HistoryManager.h"
#include "platform/ui/RectTransform.h"
#include "input/TouchManager.h"
#include "registry/SceneManager.h"
#include "support/FingerPlay.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::FingerPlay;
using test::MultiPhoneHarness;

MultiPhoneHarness::Options SmallTable() {
    MultiPhoneHarness::Options options;
    // Every sound exists and lasts no time, so a move's pick and put are heard in one frame.
    options.audio = [] {
        std::map<std::string, float, std::less<>> clips;
        for (const std::string_view name : AudioManager::SOUND_NAMES) clips.emplace(std::string(name), 0.0f);
        return std::make_unique<RecordingAudioDevice>(std::move(clips));
    };
    options.cardsCount.assign(54, 0);
    for (int i = 2; i < 10; ++i) options.cardsCount[i] = 1;
    return options;
}

class GesturePlayTest : public ::testing::Test {
  protected:
    GesturePlayTest() : room(SmallTable()) {
        room.Join("Guest", "Red");
        EXPECT_TRUE(room.RunUntil([&] {
            const Deck* deck = Guest().Manager().GetDeck();
            return Guest().Manager().LocalHand() != nullptr && deck != nullptr && deck->size.Get() == 8;
        }));
        EXPECT_TRUE(room.Settle());
        host = std::make_unique<FingerPlay>(room, room.Host());
        guest = std::make_unique<FingerPlay>(room, Guest());
    }

    PhoneScene& Guest() { return room.Client(0); }
    Hand& GuestHand(PhoneScene& phone) { return *phone.Manager().FindHand(Guest().Manager().LocalHand()->GetNetId()); }
    Hand& HostHand(PhoneScene& phone) { return *phone.Manager().FindHand(room.Host().Manager().LocalHand()->GetNetId()); }
    Deck& DeckOn(PhoneScene& phone) { return *phone.Manager().GetDeck(); }
    Board& BoardOn(PhoneScene& phone) { return *phone.Manager().GetBoard(); }
    Card& CardOn(PhoneScene& phone, std::uint32_t id) { return *phone.Manager().FindCard(id); }
    std::uint32_t TopOfDeck() { return DeckOn(Guest()).GetTopCard()->GetNetId(); }
    Card& GuestCardInHand(int index) { return *GuestHand(Guest()).GetCard(index); }

    // The table is the same on both phones, and each wrote `entry` last. The entry is worded from
    // the host's table after the move (both phones speak English): the guest no longer holds the
    // identity of a card that went out of its sight, which its entry, written before the move,
    // still names.
    template <typename Entry>
    void ExpectEverywhere(Entry entry) {
        ASSERT_TRUE(room.Settle());
        EXPECT_EQ(room.Differences(Guest()), std::vector<std::string>{});
        const std::string expected = entry(room.Host(), *room.Host().GetScene().Get<HistoryManager>());
        for (PhoneScene* phone : room.AllPhones()) {
            const auto& history = phone->GetScene().Get<HistoryManager>()->history;
            ASSERT_FALSE(history.empty());
            EXPECT_EQ(history.back(), expected);
        }
    }
    // Settled, and the cards of the hands (which the harness does not wait for) at rest too.
    void Rest() {
        ASSERT_TRUE(room.Settle()) << ::testing::PrintToString(room.Differences(Guest()));
        guest->Frames(60);
    }
    // What the phone played since the last call: a move's random takes read "pick" and "put".
    std::vector<std::string> Heard(PhoneScene& phone) {
        auto& device = static_cast<RecordingAudioDevice&>(phone.Device());
        std::vector<std::string> names;
        for (const auto& played : device.Plays()) {
            const bool take = played.name != "pick_4" && played.name != "put_4" && played.name.find('_') != std::string::npos;
            names.push_back(take ? played.name.substr(0, played.name.find('_')) : played.name);
        }
        device.ClearPlays();
        return names;
    }
    std::size_t HistorySize(PhoneScene& phone) { return phone.GetScene().Get<HistoryManager>()->history.size(); }

    MultiPhoneHarness room;
    std::unique_ptr<FingerPlay> host;
    std::unique_ptr<FingerPlay> guest;
};

TEST_F(GesturePlayTest, EveryGestureOfTheTablePlaysTheSameOnBothPhones) {
    // Draw the deck's top card into the hand by dropping it in the bottom band.
    std::uint32_t drawn = TopOfDeck();
    guest->Drag(guest->DeckOnScreen(), FingerPlay::BottomBand());
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.DeckToOwnHand(GuestHand(p), CardOn(p, drawn)); });
    EXPECT_EQ(GuestHand(room.Host()).GetCard(0)->GetNetId(), drawn);
    EXPECT_FALSE(CardOn(room.Host(), drawn).isBeeingDragged.Get());
    Rest();

    // A tap on the folded hand spreads it, a tap on the board folds it; neither changes the table.
    guest->Tap(guest->ScreenOf(GuestCardInHand(0)));
    EXPECT_TRUE(GuestHand(Guest()).extended);
    Rest();
    guest->Tap(guest->BoardPoint(4, 4));
    EXPECT_FALSE(GuestHand(Guest()).extended);
    Rest();
    EXPECT_EQ(room.Differences(Guest()), std::vector<std::string>{});

    // Place it on the board turned by a second finger held to the right of the first.
    guest->Down(0, guest->ScreenOf(GuestCardInHand(0)));
    guest->Frame();
    const Vec2 spot = guest->BoardPoint(3, 2);
    for (int i = 1; i <= 10; ++i) {
        guest->MoveTo(0, guest->ScreenOf(GuestCardInHand(0)) + (spot - guest->ScreenOf(GuestCardInHand(0))) * (i / 10.0f));
        guest->Frame();
    }
    guest->MoveTo(0, spot);
    guest->Down(1, spot + Vec2{200, 0});
    guest->Frames(16);
    guest->Up(1);
    guest->Frame();
    guest->Up(0);
    guest->Frame();
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.HandToBoard(GuestHand(p), CardOn(p, drawn)); });
    const Card& placed = CardOn(room.Host(), drawn);
    EXPECT_TRUE(placed.IsOwnedBy(Constants::Owner::board));
    EXPECT_NEAR(placed.position.Get().x, 3, 0.05);
    EXPECT_NEAR(placed.position.Get().y, 2, 0.05);
    // Turned -90 degrees as seen: a card that shows its back keeps the opposite turn.
    EXPECT_NEAR(placed.rotation.Get().EulerAngles().z, placed.IsFacingVerso() ? 90 : 270, 0.5);
    Rest();

    // A tap on it turns it over.
    const bool showedBack = CardOn(Guest(), drawn).IsFacingVerso();
    guest->Tap(guest->ScreenOf(CardOn(Guest(), drawn)));
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.FlipCardFromBoard(GuestHand(p), CardOn(p, drawn)); });
    EXPECT_NE(CardOn(Guest(), drawn).IsFacingVerso(), showedBack);
    Rest();

    // Dropped on the host's name it goes first into the host's hand.
    guest->Drag(guest->ScreenOf(CardOn(Guest(), drawn)), guest->NameOf(HostHand(Guest()).GetNetId()));
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) {
        return h.BoardToOtherHand(GuestHand(p), CardOn(p, drawn), HostHand(p));
    });
    EXPECT_EQ(HostHand(room.Host()).GetCard(0)->GetNetId(), drawn);
    Rest();

    // A card of the hand dropped on the deck goes back into it.
    std::uint32_t second = TopOfDeck();
    guest->Drag(guest->DeckOnScreen(), FingerPlay::BottomBand());
    Rest();
    guest->Drag(guest->ScreenOf(GuestCardInHand(0)), guest->DeckOnScreen());
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.HandToDeck(GuestHand(p), CardOn(p, second)); });
    EXPECT_TRUE(CardOn(room.Host(), second).IsOwnedBy(Constants::Owner::deck));
    Rest();

    // A drop on the board where the shadow overlaps the deck is refused.
    second = TopOfDeck();
    guest->Drag(guest->DeckOnScreen(), FingerPlay::BottomBand());
    Rest();
    const std::size_t before = HistorySize(room.Host());
    const Vec3 deckAt = DeckOn(Guest()).transform.Position();
    guest->Drag(guest->ScreenOf(GuestCardInHand(0)), guest->ScreenOf(deckAt + Vec3{2.4f, 0, 0}));
    Rest();
    EXPECT_TRUE(CardOn(room.Host(), second).IsOwnedBy(Constants::Owner::hand));
    EXPECT_EQ(HistorySize(room.Host()), before);

    // A tap on the deck opens its menu; its buttons shuffle, flip and reset the game.
    DeckMenu& menu = *Guest().GetScene().Get<DeckMenu>();
    const auto press = [&](const char* label) {
        const RectTransform* button = menu.ButtonLabelled(label);
        ASSERT_NE(button, nullptr) << label;
        guest->Tap(FingerPlay::CenterOf(*button));
    };
    guest->Tap(guest->DeckOnScreen());
    EXPECT_TRUE(menu.open);
    press("Shuffle");
    EXPECT_FALSE(menu.open);
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.ShuffleDeck(GuestHand(p)); });
    const float turnBefore = DeckOn(room.Host()).rotation.Get().EulerAngles().y;
    guest->Tap(guest->DeckOnScreen());
    press("Flip");
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.FlipDeck(GuestHand(p)); });
    EXPECT_EQ(DeckOn(room.Host()).rotation.Get().EulerAngles().y, turnBefore == 0 ? 180 : 0);
    guest->Tap(guest->DeckOnScreen());
    press("Reset");
    // A reset asks first.
    ResetConfirmation& confirmation = *Guest().GetScene().Get<ResetConfirmation>();
    EXPECT_TRUE(confirmation.IsShown());
    guest->Tap(FingerPlay::CenterOf(*confirmation.ButtonLabelled("Yes")));
    EXPECT_FALSE(confirmation.IsShown());
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.ResetGame(GuestHand(p)); });
    EXPECT_EQ(DeckOn(room.Host()).size.Get(), 8);
}

TEST_F(GesturePlayTest, TwoPlayersGrabbingTheDecksTopCardAtOnceLeaveItToTheFirst) {
    const std::uint32_t top = TopOfDeck();
    const Vec2 hostTo = host->BoardPoint(3, 1), guestTo = FingerPlay::BottomBand();
    host->Down(0, host->DeckOnScreen());
    guest->Down(0, guest->DeckOnScreen());
    FingerPlay::Together({host.get(), guest.get()});
    const Vec2 hostFrom = host->DeckOnScreen(), guestFrom = guest->DeckOnScreen();
    for (int i = 1; i <= 12; ++i) {
        host->MoveTo(0, hostFrom + (hostTo - hostFrom) * (float(i) / 12));
        guest->MoveTo(0, guestFrom + (guestTo - guestFrom) * (float(i) / 12));
        FingerPlay::Together({host.get(), guest.get()});
    }
    // Both hold still until the host's hold has crossed the network.
    for (int i = 0; i < 2000 && Guest().Touch().finger1.active; ++i) {
        FingerPlay::Together({host.get(), guest.get()});
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // The host's hold reached the guest, whose gesture ended there and then.
    EXPECT_FALSE(Guest().Touch().finger1.active);
    EXPECT_FALSE(Guest().GetScene().Get<Shadow>()->IsShown());
    EXPECT_EQ(CardOn(Guest(), top).handDraggingIt.Get(), HostHand(Guest()).GetNetId());
    host->Up(0);
    guest->Up(0);
    FingerPlay::Together({host.get(), guest.get()});
    ExpectEverywhere([&](PhoneScene& p, HistoryManager& h) { return h.DeckToBoard(HostHand(p), CardOn(p, top)); });
    EXPECT_TRUE(CardOn(room.Host(), top).IsOwnedBy(Constants::Owner::board));
    EXPECT_EQ(GuestHand(room.Host()).size.Get(), 0);
}

TEST_F(GesturePlayTest, MovesIntoAHandAreHeardHereAndMovesOntoTheTableEverywhere) {
    using Sounds = std::vector<std::string>;
    const Sounds none, move{"pick", "put"};
    struct Step {
        const char* what;
        std::function<void()> play;
        Sounds guestHears, hostHears;
    };
    DeckMenu& menu = *Guest().GetScene().Get<DeckMenu>();
    const auto press = [&](const char* label) { guest->Tap(FingerPlay::CenterOf(*menu.ButtonLabelled(label))); };
    const auto confirm = [&] {
        guest->Tap(FingerPlay::CenterOf(*Guest().GetScene().Get<ResetConfirmation>()->ButtonLabelled("Yes")));
    };
    std::uint32_t card = 0;
    const std::vector<Step> steps = {
        {"draw", [&] { card = TopOfDeck(); guest->Drag(guest->DeckOnScreen(), FingerPlay::BottomBand()); }, move, none},
        {"spread", [&] { guest->Tap(guest->ScreenOf(GuestCardInHand(0))); }, {"slide"}, none},
        {"fold", [&] { guest->Tap(guest->BoardPoint(5, 4)); }, {"slide"}, none},
        {"fold again", [&] { guest->Tap(guest->BoardPoint(5, 4)); }, none, none},
        {"place", [&] { guest->Drag(guest->ScreenOf(GuestCardInHand(0)), guest->BoardPoint(2, 1)); }, move, move},
        {"flip", [&] { guest->Tap(guest->ScreenOf(CardOn(Guest(), card))); }, move, move},
        {"open the menu", [&] { guest->Tap(guest->DeckOnScreen()); }, {"click"}, none},
        {"shuffle", [&] { press("Shuffle"); }, {"shuffle"}, {"shuffle"}},
        {"flip the deck", [&] { guest->Tap(guest->DeckOnScreen()); Heard(Guest()); press("Flip"); }, {"pick_4", "put_4"}, {"pick_4", "put_4"}},
        {"reset", [&] { guest->Tap(guest->DeckOnScreen()); Heard(Guest()); press("Reset"); confirm(); }, {"slide"}, {"slide"}},
        {"close", [&] { guest->Tap(guest->DeckOnScreen()); Heard(Guest()); press("Close"); }, {"click"}, none},
    };
    Heard(Guest());
    Heard(room.Host());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.play();
        Rest();
        EXPECT_EQ(Heard(Guest()), step.guestHears);
        EXPECT_EQ(Heard(room.Host()), step.hostHears);
    }
}

TEST_F(GesturePlayTest, ACardGivenToAnotherPlayerIsNotLetGoAfterwards) {
    std::vector<std::string> refusals;
    room.Host().GetScene().Get<CommandReceiver>()->log = [&](const std::string& line) { refusals.push_back(line); };
    // The finger (or the button) stays down until this phone sees its own hold of the card, as a
    // player's drag outlasts the round trip, then lifts over the name; the gift then takes a few
    // frames to come back, as from a host a network away.
    struct Way {
        const char* name;
        std::function<void(Vec2)> press, moveTo;
        std::function<void()> hold, lift;
    };
    Vec2 at;
    const Way ways[] = {
        {"touch", [&](Vec2 p) { guest->Down(0, p); guest->Frame(); }, [&](Vec2 p) { guest->MoveTo(0, p); guest->Frame(); },
         [&] { guest->Frame(); }, [&] { guest->Up(0); guest->Frame(); }},
        {"mouse", [&](Vec2 p) { at = p; guest->MouseFrame(p, true); }, [&](Vec2 p) { at = p; guest->MouseFrame(p, true); },
         [&] { guest->MouseFrame(at, true); }, [&] { guest->MouseFrame(at, false); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::uint32_t card = TopOfDeck();
        guest->Drag(guest->DeckOnScreen(), guest->BoardPoint(3, 1));
        Rest();
        ASSERT_TRUE(CardOn(room.Host(), card).IsOwnedBy(Constants::Owner::board));
        ASSERT_TRUE(CardOn(Guest(), card).IsFacingVerso());
        const Vec2 from = guest->ScreenOf(CardOn(Guest(), card)), to = guest->NameOf(HostHand(Guest()).GetNetId());
        way.press(from);
        for (int i = 1; i <= 12; ++i) way.moveTo(from + (to - from) * (float(i) / 12));
        for (int i = 0; i < 2000 && !CardOn(Guest(), card).isBeeingDragged.Get(); ++i) {
            way.hold();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(CardOn(Guest(), card).isBeeingDragged.Get());
        // The host reads nothing for a few frames after the lift, as one a network away.
        way.lift();
        room.Freeze(room.Host());
        guest->Frames(5);
        room.Freeze(room.Host(), false);
        Rest();
        EXPECT_EQ(HostHand(room.Host()).GetCard(0)->GetNetId(), card);
        EXPECT_EQ(refusals, std::vector<std::string>{});
        refusals.clear();
        // The host writes one line of a kind every few seconds: let a refusal of this way not
        // hide one of the next.
        guest->Frames(int(LogLimiter::kDefaultInterval * 60) + 1);
    }
}

}  // namespace
}  // namespace felt
