// Runs the broadcasts that reach this phone: history entries written in this phone's language,
// sounds, the shuffle animation and the refresh of the registry's arrays.
#pragma once

#include <cstdint>

#include "commands/CommandCode.h"

namespace felt {

class Reader;
class Scene;
struct HistoryArguments;

class BroadcastReceiver {
public:
    explicit BroadcastReceiver(Scene& scene) : scene_(scene) {}

    // Arguments that do not read are dropped with the broadcast.
    void HandleBroadcast(BroadcastCode code, Reader& args);

private:
    void AddHistory(BroadcastCode code, const HistoryArguments& args);
    void PlaySound(std::int32_t soundType);
    void PlayShuffleAnimation();

    Scene& scene_;
};

}  // namespace felt
