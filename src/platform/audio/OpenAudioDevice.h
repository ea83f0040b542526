// Picks the phone's sound device: SDL_mixer when the machine can play sound, else the silent
// device, so that a machine without a sound card runs the game without noticing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace felt {

// Never null. `log` hears one line when sound is off, with the reason.
std::unique_ptr<AudioDevice> OpenAudioDevice(const std::filesystem::path& assetsDir,
                                             const std::function<void(const std::string&)>& log = {});

}  // namespace felt
