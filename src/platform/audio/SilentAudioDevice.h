// The device of a phone without sound: it has a clip for every name, each lasting no time, and
// playing does nothing. The game runs the same with it, only silently.
#pragma once

#include <map>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace felt {

class SilentAudioDevice final : public AudioDevice {
  public:
    std::optional<ClipHandle> LoadClip(std::string_view name) override;
    float ClipLength(ClipHandle) const override { return 0; }
    SourceHandle AddSource(ClipHandle) override { return sourceCount_++; }
    void Play(SourceHandle) override {}

  private:
    std::map<std::string, ClipHandle, std::less<>> clips_;
    int sourceCount_ = 0;
};

}  // namespace felt
