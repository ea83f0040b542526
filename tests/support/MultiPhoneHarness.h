// A host and N client phones in one process, talking over real TCP on 127.0.0.1 with a port of
// the system's choosing, stepped frame by frame with a simulated frame time. `Settle` runs frames
// until every phone holds the host's objects with the same replicated state and every card has
// come to rest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PhoneScene.h"

namespace felt::test {

class MultiPhoneHarness {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    // Starts the host with a room limit; clients join with Join().
    explicit MultiPhoneHarness(int connectionLimit = 16);
    ~MultiPhoneHarness();

    PhoneScene& Host() { return *host_; }
    PhoneScene& Client(std::size_t i) { return *clients_.at(i); }
    std::size_t ClientCount() const { return clients_.size(); }
    std::vector<PhoneScene*> AllPhones();

    PhoneScene& Join();
    // One frame on every phone, host first.
    void Frame();
    // Frames until `done` holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000);
    // Frames until the table is the same everywhere and at rest.
    bool Settle(int maxFrames = 3000);

    // The objects whose replicated state differs between the host and `phone`, described.
    std::vector<std::string> Differences(PhoneScene& phone);

private:
    bool Settled();

    std::unique_ptr<PhoneScene> host_;
    std::vector<std::unique_ptr<PhoneScene>> clients_;
    double time_ = 0;
};

}  // namespace felt::test
