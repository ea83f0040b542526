// Where sounds are heard. A device loads the clip of a named sound and plays clips through
// sources: a source holds one clip, and starting it while it still plays restarts it, so requests
// for one source never pile up while different sources play alongside. Clips and sources are
// small handles; the device owns what they stand for, and a handle it never gave out is ignored.
#pragma once

#include <optional>
#include <string_view>

namespace felt {

class AudioDevice {
  public:
    using ClipHandle = int;
    using SourceHandle = int;

    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    // The clip of the sound `name` ("pick_1"); loading one name twice gives the same clip.
    // None when the device has no such clip.
    virtual std::optional<ClipHandle> LoadClip(std::string_view name) = 0;
    // Seconds the clip lasts when played to its end; 0 for an unknown clip.
    virtual float ClipLength(ClipHandle clip) const = 0;
    // A new source that plays `clip`.
    virtual SourceHandle AddSource(ClipHandle clip) = 0;
    virtual void Play(SourceHandle source) = 0;
};

}  // namespace felt
