/*
 * Gives each new name the next number from 0, and the same number again whenever that name is
 * loaded later.
 */
#include "platform/audio/SilentAudioDevice.h"

namespace felt {

std::optional<AudioDevice::ClipHandle> SilentAudioDevice::LoadClip(std::string_view name) {
    const auto found = clips_.find(name);
    if (found != clips_.end()) return found->second;
    const ClipHandle clip = static_cast<ClipHandle>(clips_.size());
    clips_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace felt
