// A device for tests: it knows the clips it is given, each with its length, and writes down every
// play with its source and the frame the test said it was in, so that a test can read back which
// sounds were heard, through which source and when.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace felt {

class RecordingAudioDevice final : public AudioDevice {
  public:
    struct Played {
        std::string name;  // the clip's sound name
        SourceHandle source;
        int frame;

        bool operator==(const Played&) const = default;
    };

    // Has a clip for each name of `clipLengths`, lasting that many seconds, and no other.
    explicit RecordingAudioDevice(std::map<std::string, float, std::less<>> clipLengths);

    std::optional<ClipHandle> LoadClip(std::string_view name) override;
    float ClipLength(ClipHandle clip) const override;
    SourceHandle AddSource(ClipHandle clip) override;
    void Play(SourceHandle source) override;

    // The plays that follow are stamped with `frame`.
    void SetFrame(int frame) { frame_ = frame; }
    const std::vector<Played>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // The sound name of each source's clip, in the order the sources were added.
    std::vector<std::string> SourceClips() const;

  private:
    struct Clip {
        std::string name;
        float length;
    };

    std::map<std::string, float, std::less<>> lengths_;
    std::vector<Clip> clips_;
    std::vector<ClipHandle> sources_;
    std::vector<Played> plays_;
    int frame_ = 0;
};

}  // namespace felt
