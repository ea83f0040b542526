// Watchers and the saved table: whether the room takes watchers is saved with it and holds again
// once it is resumed or handed over, a file written before watchers came still loads (its room takes them), and
// a watcher whose host died comes back to watch the resumed room. Real TCP on 127.0.0.1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/Crc32.h"
#include "platform/net/NetworkSession.h"
#include "registry/SceneManager.h"
#include "session/CustomNetworkManager.h"
#include "session/TableFile.h"
#include "session/TableHandOver.h"
#include "session/TableKeeper.h"
#include "support/MultiPhoneHarness.h"

namespace felt {
namespace {

using test::MultiPhoneHarness;

MultiPhoneHarness::Options Graced() {
    MultiPhoneHarness::Options options;
    options.limits.seatGrace = 30;
    return options;
}

SavedTable SavedAndRead(PhoneScene& host) {
    SavedTable saved;
    std::string error;
    EXPECT_TRUE(TableFile::Decode(TableFile::Encode(host.GetScene().Get<TableKeeper>()->Capture()), saved, error))
        << error;
    return saved;
}

bool Ended(PhoneScene& phone) { return phone.GetScene().Get<CustomNetworkManager>()->disconnectedScreenDue; }

// The room comes back on a host started again from its file, or on the phone it was handed to.
TEST(SavedWatchersTest, TheRoomsWatchersSettingIsSavedAndHoldsOnceResumedOrHandedOver) {
    for (const bool handOver : {false, true})
        for (const bool allowed : {true, false}) {
            SCOPED_TRACE(std::string(handOver ? "handed over, " : "resumed, ") + (allowed ? "watchers allowed" : "no watchers"));
            MultiPhoneHarness room(Graced());
            room.Host().Session().SetWatchersAllowed(allowed);
            PhoneScene& ann = room.Join("Ann", "Red");
            ASSERT_TRUE(room.Settle());
            const SavedTable saved = SavedAndRead(room.Host());
            EXPECT_EQ(saved.room.watchersAllowed, allowed);

            std::string error;
            if (handOver) {
                ASSERT_TRUE(room.Host().GetScene().Get<TableHandOver>()->Begin(room.ConnectionOf(ann)));
                ASSERT_TRUE(room.RunUntil([&] { return ann.Session().IsHost(); }, 600));
                room.HandedOverTo(ann);
            } else {
                ASSERT_TRUE(room.ResumeHost(saved, error)) << error;
                ASSERT_TRUE(room.RunUntil([&] { return ann.Manager().LocalHand() != nullptr; }));
            }
            EXPECT_EQ(room.Host().Session().WatchersAllowed(), allowed);
            PhoneScene& eve = room.Watch("Eve");
            ASSERT_TRUE(room.RunUntil([&] { return Ended(eve) || room.Host().Session().WatcherCount() == 1; }));
            EXPECT_EQ(Ended(eve), !allowed);
            if (!allowed) {
                EXPECT_EQ(eve.Session().LossReason(), Farewell::NoWatchers);
            }
        }
}

// The file as this program wrote it before the watchers' section: the same bytes without it,
// with the length and the checksum made right.
std::vector<std::uint8_t> WithoutWatchersSection(std::vector<std::uint8_t> file) {
    constexpr std::size_t kHeader = 16, kChecksum = 4, kWatchersSection = 3;  // tag, length, one byte
    file.resize(file.size() - kChecksum - kWatchersSection);
    const std::uint32_t length = std::uint32_t(file.size() - kHeader);
    for (int i = 0; i < 4; ++i) file[12 + i] = std::uint8_t(length >> (8 * i));
    const std::uint32_t crc = Crc32::Of(file);
    for (int i = 0; i < 4; ++i) file.push_back(std::uint8_t(crc >> (8 * i)));
    return file;
}

TEST(SavedWatchersTest, AFileWithoutTheWatchersSectionStillLoadsAndItsRoomTakesWatchers) {
    MultiPhoneHarness room(Graced());
    room.Host().Session().SetWatchersAllowed(false);
    room.Join("Ann", "Red");
    ASSERT_TRUE(room.Settle());
    const SavedTable now = room.Host().GetScene().Get<TableKeeper>()->Capture();
    SavedTable old;
    std::string error;
    ASSERT_TRUE(TableFile::Decode(WithoutWatchersSection(TableFile::Encode(now)), old, error)) << error;
    EXPECT_TRUE(old.room.watchersAllowed);
    EXPECT_EQ(old.objects.size(), now.objects.size());
    EXPECT_EQ(old.history, now.history);
    EXPECT_EQ(TableFile::Encode(old).size(), TableFile::Encode(now).size());
}

TEST(SavedWatchersTest, AWatcherComesBackToWatchTheResumedRoom) {
    MultiPhoneHarness room(Graced());
    PhoneScene& ann = room.Join("Ann", "Red");
    PhoneScene& eve = room.Watch("Eve");
    ASSERT_TRUE(room.Settle());
    ASSERT_EQ(room.Host().Session().WatcherCount(), 1);
    std::string error;
    ASSERT_TRUE(room.ResumeHost(SavedAndRead(room.Host()), error)) << error;
    ASSERT_TRUE(room.RunUntil([&] {
        return ann.Manager().LocalHand() != nullptr && room.Host().Session().WatcherCount() == 1;
    }));
    ASSERT_TRUE(room.Settle());
    EXPECT_TRUE(eve.Session().IsWatching());
    EXPECT_EQ(eve.Manager().LocalHand(), nullptr);
    EXPECT_FALSE(Ended(eve));
    EXPECT_TRUE(room.Differences(eve).empty());
}

}  // namespace
}  // namespace felt
