// Sound through SDL_mixer. Clips are the WAV files of the assets' Sounds folder, one per sound
// name ("Sounds/pick_1.wav"); every source is a mixer channel of its own, so a sound restarts on
// its channel while others play on theirs. SDL_mixer has one output per process, so only one
// device is open at a time: a second Open fails until the first device is gone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace felt {

class SdlAudioDevice final : public AudioDevice {
  public:
    // Opens the mixer on SDL's audio driver. Null, with the reason in `error` when given, when
    // there is no driver or output to open or another device is open.
    static std::unique_ptr<SdlAudioDevice> Open(const std::filesystem::path& assetsDir,
                                                std::string* error = nullptr);
    ~SdlAudioDevice() override;

    // None when the file is missing or is not a sound the mixer can read.
    std::optional<ClipHandle> LoadClip(std::string_view name) override;
    float ClipLength(ClipHandle clip) const override;
    SourceHandle AddSource(ClipHandle clip) override;
    void Play(SourceHandle source) override;

    bool IsPlaying(SourceHandle source) const;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };

    SdlAudioDevice(std::filesystem::path assetsDir, int bytesPerSecond);
    Mix_Chunk* ChunkOf(ClipHandle clip) const;
    bool IsSource(SourceHandle source) const;

    std::filesystem::path assetsDir_;
    int bytesPerSecond_;  // of the mixer's output format, which every loaded clip is converted to
    std::vector<std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::map<std::string, ClipHandle, std::less<>> clipByName_;
    std::vector<ClipHandle> sources_;  // a source is the mixer channel of its index
};

}  // namespace felt
