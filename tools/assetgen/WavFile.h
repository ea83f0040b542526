// Writes mono 16-bit PCM WAV files, the plainest format every audio library plays.
#pragma once

#include <filesystem>
#include <vector>

namespace felt {

class WavFile {
  public:
    // `samples` in [-1, 1] (clipped beyond); creates the missing folders; throws on failure.
    static void Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate);
};

}  // namespace felt
