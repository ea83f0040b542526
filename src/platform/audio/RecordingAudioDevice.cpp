/*
 * Keeps clips and sources in lists that only grow, so a handle is simply an index and stays valid.
 * LoadClip admits only names that were given a length, AddSource ties a source to a clip, and Play
 * goes from source to clip to name and notes it with the current frame.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <utility>

namespace felt {

RecordingAudioDevice::RecordingAudioDevice(std::map<std::string, float, std::less<>> clipLengths)
    : lengths_(std::move(clipLengths)) {}

std::optional<AudioDevice::ClipHandle> RecordingAudioDevice::LoadClip(std::string_view name) {
    // A name loaded before gives its first handle again, so no name has two clips.
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return static_cast<ClipHandle>(i);
    }
    const auto length = lengths_.find(name);
    if (length == lengths_.end()) return std::nullopt;
    clips_.push_back(Clip{std::string(name), length->second});
    return static_cast<ClipHandle>(clips_.size() - 1);
}

float RecordingAudioDevice::ClipLength(ClipHandle clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return 0;
    return clips_[static_cast<std::size_t>(clip)].length;
}

AudioDevice::SourceHandle RecordingAudioDevice::AddSource(ClipHandle clip) {
    // The clip is not checked here: with an unknown one, Play records nothing and SourceClips
    // lists an empty name.
    sources_.push_back(clip);
    return static_cast<SourceHandle>(sources_.size() - 1);
}

void RecordingAudioDevice::Play(SourceHandle source) {
    if (source < 0 || static_cast<std::size_t>(source) >= sources_.size()) return;
    const ClipHandle clip = sources_[static_cast<std::size_t>(source)];
    if (clip < 0 || static_cast<std::size_t>(clip) >= clips_.size()) return;
    plays_.push_back(Played{clips_[static_cast<std::size_t>(clip)].name, source, frame_});
}

std::vector<std::string> RecordingAudioDevice::SourceClips() const {
    std::vector<std::string> names;
    for (const ClipHandle clip : sources_) {
        const bool known = clip >= 0 && static_cast<std::size_t>(clip) < clips_.size();
        names.push_back(known ? clips_[static_cast<std::size_t>(clip)].name : std::string());
    }
    return names;
}

}  // namespace felt
