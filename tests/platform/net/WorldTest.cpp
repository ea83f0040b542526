/*
 * Checks how World creates, numbers and destroys replicated objects, and how SyncVar fields track
 * changes and travel between two worlds. Objects come from templates registered by name; the host
 * side uses Spawn, which picks an id, and the copies use SpawnWithId with an id that is given. A
 * write marks a field's bit in the dirty mask, WriteFull and WriteDelta encode the state, and
 * ReadFull and ReadDelta apply it to the copy.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/Reader.h"
#include "platform/net/SyncSerializer.h"
#include "platform/net/World.h"
#include "platform/net/WorldListener.h"
#include "platform/net/Writer.h"

namespace felt {
namespace {

// A small replicated object whose first reaction writes its own field again and counts runs.
class Probe : public NetworkObject {
public:
    // Each field owns one bit of the dirty mask, so the bits must differ. The same bits form the
    // mask at the front of a delta.
    SyncVar<std::string> label{*this, 0x1, [this] { OnLabel(); }};
    SyncVar<std::int32_t> count{*this, 0x2};
    int labelReactions = 0;

protected:
    void Serialize(SyncSerializer& s, ConnectionId) override {
        // The order of these calls is the order on the wire: label before count.
        s.Field(label);
        s.Field(count);
    }

private:
    void OnLabel() {
        ++labelReactions;
        label.Set(label.Get() + "!");  // must not run this reaction again
    }
};

NetworkIdentity HostIdentity() {
    NetworkIdentity identity;
    // The host is server and client at once; the copies in these tests are spawned with a default
    // identity instead.
    identity.isServer = identity.isClient = true;
    return identity;
}

struct Recorder : WorldListener {
    std::vector<std::string> events;
    // Spawns and destroys go into one list as "+id" and "-id", so a single comparison checks both
    // their order and their ids.
    void OnSpawned(NetworkObject& o) override { events.push_back("+" + std::to_string(o.GetNetId())); }
    void OnDestroyed(NetId id) override { events.push_back("-" + std::to_string(id)); }
};


TEST(WorldTest, IdsAreNeverReusedAndHandlesDieWithTheirObject) {
    World world;
    world.RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); });
    Recorder recorder;
    world.SetListener(&recorder);
    const NetId first = world.Spawn("Probe", HostIdentity())->GetNetId();
    // Made from the world and an id; once the object is destroyed, Get gives null instead of a
    // dangling pointer.
    const Handle<Probe> handle(world, first);
    EXPECT_NE(handle.Get(), nullptr);
    world.Destroy(first);
    EXPECT_EQ(handle.Get(), nullptr);
    const NetId second = world.Spawn("Probe", HostIdentity())->GetNetId();
    EXPECT_GT(second, first);
    EXPECT_EQ(world.Spawn("Nothing", HostIdentity()), nullptr);
    EXPECT_EQ(world.SpawnWithId("Probe", second, {}), nullptr);  // taken
    // The two refused spawns above must not have reached the listener.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"+1", "-1", "+2"}));
}

TEST(WorldTest, TheReservedNoObjectValueIsSkipped) {
    World world;
    world.RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); });
    ASSERT_NE(world.SpawnWithId("Probe", 99999, {}), nullptr);
    // The id given by hand moves the numbering on: after 99999 comes 100000, which is reserved, so
    // Spawn hands out 100001.
    EXPECT_EQ(world.Spawn("Probe", HostIdentity())->GetNetId(), 100001u);
}

TEST(SyncVarTest, HostWritesStoreOnlyDifferencesAndReactOnce) {
    World world;
    world.RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); });
    auto& probe = *world.Find<Probe>(world.Spawn("Probe", HostIdentity())->GetNetId());
    probe.count.Set(0);
    EXPECT_EQ(probe.DirtyMask(), 0u);  // same value: nothing to send
    probe.label.Set("a");
    EXPECT_EQ(probe.labelReactions, 1);
    EXPECT_EQ(probe.label.Get(), "a!");  // the reaction's own write stored, not re-run
    // Both writes, the test's and the reaction's, fall on label, so only its bit is set.
    EXPECT_EQ(probe.DirtyMask(), 0x1u);
    probe.label.Set(std::string("a!"));  // equal by content
    EXPECT_EQ(probe.labelReactions, 1);
}

TEST(SyncVarTest, FullAndDeltaStateRoundTrip) {
    World hostWorld, clientWorld;
    // Each world has its own templates, so the receiving side must register the name as well.
    for (World* w : {&hostWorld, &clientWorld}) w->RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); });
    auto& original = *hostWorld.Find<Probe>(hostWorld.Spawn("Probe", HostIdentity())->GetNetId());
    original.count.Set(-7);
    auto& copy = *clientWorld.Find<Probe>(clientWorld.SpawnWithId("Probe", original.GetNetId(), {})->GetNetId());

    Writer full;
    original.WriteFull(full, 1);
    // An empty string is its length plus one in two bytes, 01 00. Zigzag turns -7 into 2 * 7 - 1 =
    // 13, or 0x0D.
    EXPECT_EQ(full.Data(), (std::vector<std::uint8_t>{0x01, 0x00, 0x0D}));  // "" then zigzag(-7)
    Reader fullReader(full.Data());
    ASSERT_TRUE(copy.ReadFull(fullReader));
    EXPECT_EQ(copy.count.Get(), -7);
    EXPECT_EQ(copy.labelReactions, 0);  // unchanged value: no reaction

    original.ClearDirty();
    original.count.Set(3);
    Writer delta;
    original.WriteDelta(delta, 1);
    // Mask 0x02 names count alone, and zigzag turns 3 into 6.
    EXPECT_EQ(delta.Data(), (std::vector<std::uint8_t>{0x02, 0x06}));  // mask, then the one field
    Reader deltaReader(delta.Data());
    ASSERT_TRUE(copy.ReadDelta(deltaReader));
    EXPECT_EQ(copy.count.Get(), 3);
}

TEST(SyncVarTest, MalformedDeltasAreRejected) {
    World world;
    world.RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); });
    auto& copy = *world.Find<Probe>(world.SpawnWithId("Probe", 5, {})->GetNetId());
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},            // no mask
        {0x02},        // mask without its field
        {0x04, 0x00},  // a bit the object does not have
        {0x01, 0xFF, 0xFF},  // string longer than the limit
    };
    for (const auto& bytes : bad) {
        // A new reader for each case, because a failed one refuses everything after it.
        Reader reader(bytes);
        EXPECT_FALSE(copy.ReadDelta(reader)) << bytes.size();
    }
}

}  // namespace
}  // namespace felt

namespace felt {
namespace {

TEST(WorldTest, ABoundedTemplateMakesNoMoreThanItsCountAliveAtOnce) {
    World world;
    world.RegisterTemplate("Probe", [] { return std::make_unique<Probe>(); }, 2);
    // Spawn and SpawnWithId draw on the same bound of 2: one object from each fills it, and then
    // both are refused.
    const NetId first = world.Spawn("Probe", HostIdentity())->GetNetId();
    ASSERT_NE(world.SpawnWithId("Probe", 40, {}), nullptr);
    EXPECT_EQ(world.Spawn("Probe", HostIdentity()), nullptr);
    EXPECT_EQ(world.SpawnWithId("Probe", 41, {}), nullptr);
    world.Destroy(first);  // a destroyed object frees its place
    // Id 41 was refused a moment ago and works now, so a refused spawn does not use up its id.
    EXPECT_NE(world.SpawnWithId("Probe", 41, {}), nullptr);
    EXPECT_EQ(world.Count(), 2u);
}

}  // namespace
}  // namespace felt
