// Two phones in one process without sockets: objects spawned on the host are mirrored on the
// client by copying their full state, and later changes by copying deltas, exactly as the
// session will send them. Also builds chains by hand for tests of the chain reads.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt::test {

class TableFixture {
public:
    PhoneScene host;
    PhoneScene client;

    // Spawns on the host as server and player; `localPlayer` marks the host's own hand.
    template <typename T>
    T& SpawnOnHost(bool localPlayer = false) {
        NetworkIdentity identity;
        identity.isServer = true;
        identity.isClient = true;
        identity.isLocalPlayer = localPlayer;
        return *host.GetWorld().Find<T>(host.GetWorld().Spawn(T::kTemplateName, identity)->GetNetId());
    }
    // Creates the client's copy of a host object from its full state, as the session spawns it
    // on connection 1.
    template <typename T>
    T& MirrorOnClient(T& original, bool localPlayer = false) {
        NetworkIdentity identity;
        identity.isClient = true;
        identity.isLocalPlayer = localPlayer;
        NetworkObject* copy = client.GetWorld().SpawnWithId(T::kTemplateName, original.GetNetId(), identity);
        Writer writer;
        original.WriteSpawn(writer, 1);
        Reader reader(writer.Data());
        EXPECT_TRUE(copy->ReadFull(reader));
        EXPECT_TRUE(reader.AtEnd());
        return *dynamic_cast<T*>(copy);
    }
    // Sends the host object's changes to its client copy and clears them; returns the bytes.
    std::vector<std::uint8_t> SendDelta(NetworkObject& original);

    // Steps both phones one frame of `dt` seconds.
    void StepBoth(float dt = 1.0f / 60, int frames = 1);

    // Makes `cards` the chain of a pile (host writes, in chain order).
    static void LinkChain(std::vector<Card*> cards, const std::string& ownerType, std::uint32_t ownerId);
    static void LinkDeck(Deck& deck, std::vector<Card*> cards);
    static void LinkBoard(Board& board, std::vector<Card*> cards);
    static void LinkHand(Hand& hand, std::vector<Card*> cards);

    void SetFullDeckSize(int cards);
};

}  // namespace felt::test
