/*
 * Tries SDL_mixer first and, when that cannot open, reports why and hands back the silent device
 * instead.
 */
#include "platform/audio/OpenAudioDevice.h"

#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"

namespace felt {

std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& assetsDir,
                                             const std::function<void(const std::string&)>& log) {
    std::string error;
    if (auto device = SdlAudioDevice::Open(assetsDir, &error)) return device;
    // An empty std::function throws when called, so it is tested first.
    if (log) log("Sound is off (" + error + ")");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace felt
