// The table the fuzz targets attack, without a test framework: a host phone with a game of a few
// cards laid by its own setup commands and a second player's hand, and a client phone that holds
// a copy of every object. The inputs then act as that second player (commands), as a host
// (states), or as a peer on a socket (session messages).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/PhoneScene.h"
#include "commands/HostCommands.h"
#include "platform/net/NetworkIdentity.h"

namespace felt::fuzz {

// Stops the fuzzer (or the corpus replay) at the broken expectation.
void Check(bool condition, const char* what);

class FuzzTable {
public:
    static constexpr int kCards = 6;

    FuzzTable();

    PhoneScene host;
    PhoneScene client;
    NetId ownHand = kNoNetId;
    NetId otherHand = kNoNetId;

    // Every object of the host's World, in id order, and the copy of each on the client.
    std::vector<NetId> Ids();
    NetworkObject& CopyOf(NetId id);
    void StepHost(int frames = 1);
    void StepClient(int frames = 1);
    // The host keeps its rules and every card, whatever the inputs did.
    void CheckHostIsSound();

private:
    std::unique_ptr<HostCommands> setup_;
};

}  // namespace felt::fuzz
