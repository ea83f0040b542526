// Runs the broadcasts that reach this phone: history entries written in this phone's language,
// sounds, the shuffle animation and the refresh of the registry's arrays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

    // Where the wrong-side message goes; standard error when unset.
    std::function<void(const std::string&)> log;

private:
    void AddHistory(BroadcastCode code, const HistoryArguments& args);
    void PlaySound(std::int32_t soundType);
    void PlayShuffleAnimation();
    void Log(const std::string& line) const;

    Scene& scene_;
};

}  // namespace felt
