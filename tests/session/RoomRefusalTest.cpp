// What a phone is told when a room will not have it or goes away, and the room code: phones over
// real TCP on 127.0.0.1 (ports of the system's choosing), each refusal named by the host and said
// in the player's language.
#include <gtest/gtest.h>

#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/FarewellWording.h"
#include "support/MultiPhoneHarness.h"
#include "table/Hand.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options SmallTable(int limit = 16) {
    MultiPhoneHarness::Options options;
    options.connectionLimit = limit;
    options.cardsCount.assign(54, 0);
    options.cardsCount[2] = 1;
    return options;
}

bool Ended(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }
bool Seated(PhoneScene& phone) { return phone.Manager().LocalHand() != nullptr; }

// True once the phone ended or sat down.
bool Settles(MultiPhoneHarness& room, PhoneScene& phone) {
    return room.RunUntil([&] { return Ended(phone) || Seated(phone); }, 2000);
}

TEST(RoomRefusalTest, EachWayOutIsNamedInBothLanguages) {
    MultiPhoneHarness room(SmallTable(2));
    room.Join("Ana", "Red");
    ASSERT_TRUE(room.Settle());

    PhoneScene& late = room.Join("Late", "Pink");
    ASSERT_TRUE(room.RunUntil([&] { return Ended(late); }));
    EXPECT_EQ(late.Session().LossReason(), Farewell::RoomFull);
    EXPECT_EQ(FarewellWording::Say(late.Session(), "English"), "The room is full (2/2).");
    EXPECT_EQ(FarewellWording::Say(late.Session(), "French"), "Le salon est complet (2/2).");

    room.Host().Session().Stop();
    ASSERT_TRUE(room.RunUntil([&] { return Ended(room.Client(0)); }));
    EXPECT_EQ(room.Client(0).Session().LossReason(), Farewell::RoomClosed);
    EXPECT_EQ(FarewellWording::Say(room.Client(0).Session(), "French"), "L'hôte a fermé le salon.");

    // Nobody listens there any more.
    PhoneScene& nobody = room.Join("Nobody", "Blue");
    ASSERT_TRUE(room.RunUntil([&] { return Ended(nobody); }));
    EXPECT_EQ(nobody.Session().LossReason(), Farewell::Unreachable);
    EXPECT_EQ(FarewellWording::Say(nobody.Session(), "English"), "The room could not be reached.");

    const struct {
        Farewell why;
        const char* english;
        const char* french;
    } lines[] = {
        {Farewell::Lost, "The connection to the room was lost.", "La connexion au salon a été perdue."},
        {Farewell::WrongCode, "This room code is wrong.", "Ce code de salon est faux."},
        {Farewell::OtherVersion, "Unable to join the game. Host uses a different version of the app.",
         "Impossible de rejoindre la partie. L'hôte utilise une version de l'application différente de la vôtre."},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(FarewellWording::Say(line.why, 0, 0, "English"), line.english);
        EXPECT_EQ(FarewellWording::Say(line.why, 0, 0, "French"), line.french);
    }
}

TEST(RoomRefusalTest, APhoneOfAnotherVersionIsToldSo) {
    MultiPhoneHarness room(SmallTable());
    NetLimits other;
    other.protocolVersion += 1;
    PhoneScene stranger(PhoneOptions{other, {}, 5});
    stranger.Session().StartClient("127.0.0.1", room.Host().Session().ListeningPort());
    const FrameTime frame{MultiPhoneHarness::kFrameTime, MultiPhoneHarness::kFrameTime, 0};
    ASSERT_TRUE(room.RunUntil([&] {
        stranger.Step(frame);
        return Ended(stranger);
    }));
    EXPECT_EQ(stranger.Session().LossReason(), Farewell::OtherVersion);
    EXPECT_EQ(FarewellWording::Say(stranger.Session(), "English"),
              "Unable to join the game. Host uses a different version of the app.");
}

TEST(RoomRefusalTest, APrivateRoomSeatsOnlyTheRightCodeAndSlowsAGuesser) {
    MultiPhoneHarness room(SmallTable());
    room.Host().Session().SetRoomCode("2468");
    const auto joinWith = [&](const std::string& code) -> PhoneScene& {
        PhoneScene& phone = room.Join("Guest", "Blue");
        phone.Session().SetRoomCode(code);
        phone.Session().SetLocalAddress("127.0.0.1");  // the guesser is one address
        EXPECT_TRUE(Settles(room, phone));
        return phone;
    };
    EXPECT_TRUE(Seated(joinWith("2468")));
    PhoneScene& none = joinWith("");
    EXPECT_EQ(none.Session().LossReason(), Farewell::WrongCode);
    EXPECT_EQ(none.GetWorld().Count(), 0u);
    EXPECT_EQ(joinWith("2469").Session().LossReason(), Farewell::WrongCode);

    // Guesses as fast as a phone can make them: a few are weighed, the rest turned away unweighed,
    // by the code's own limit or, before the hello, by the pace of connections from one address.
    int wrong = 0, tooFast = 0;
    for (int i = 0; i < 6; ++i) {
        const Farewell why = joinWith(std::to_string(1000 + i)).Session().LossReason();
        wrong += why == Farewell::WrongCode;
        tooFast += why == Farewell::TooManyTries || why == Farewell::Lost || why == Farewell::Unreachable;
    }
    EXPECT_GE(tooFast, 3);
    EXPECT_LE(wrong, 3);
    // Past ten wrong codes in a row the address waits a minute, even with the right one.
    for (int i = 0; i < 12; ++i) {
        room.RunUntil([] { return false; }, 40);  // slow enough to be weighed
        joinWith("1111");
    }
    EXPECT_EQ(joinWith("2468").Session().LossReason(), Farewell::TooManyTries);
    room.RunUntil([] { return false; }, 61 * 60);
    EXPECT_TRUE(Seated(joinWith("2468")));
    EXPECT_EQ(room.Host().GetWorld().All<Hand>().size(), 3u);
}

}  // namespace
}  // namespace felt
