/*
 * Plays named WAV clips through SDL_mixer. Open starts SDL's audio, opens the output and only then
 * builds the device, whose destructor undoes those steps in reverse. Clip handles are indexes into
 * the loaded chunks and source handles are mixer channel numbers; both lists only grow while the
 * device lives, so Play just goes from source to clip to chunk. The byte rate found at opening
 * turns a chunk's size into seconds.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace felt {
namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// Samples per mixing pass: small enough that a tap is heard at once, large enough not to starve.
constexpr int CHUNK_SAMPLES = 1024;

std::string Reason(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

void Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// The sound libraries below SDL write their own complaints straight to standard error (eight lines
// from ALSA on a machine without sound); while the output opens they go nowhere, and the reason
// SDL reports is what the caller's one line says.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        // Redirects only when the old descriptor was saved, since it could not be put back
        // otherwise. The duplicate stays open after `nowhere` is closed.
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const std::filesystem::path& assetsDir,
                                                     std::string* error) {
    // Mix_QuerySpec returns how many times the output has been opened, so anything but 0 means
    // another user has it.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        Fail(error, "the sound output is already open");
        return nullptr;
    }
    std::optional<QuietStandardError> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quiet.reset();
        Fail(error, Reason("no audio driver"));
        return nullptr;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, CHUNK_SAMPLES) != 0) {
        quiet.reset();
        // The reason is read before SDL_QuitSubSystem, which could replace SDL's error text.
        Fail(error, Reason("no sound output"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    quiet.reset();
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The output may differ from what was asked for, so the byte rate is worked out from what was
    // really opened.
    Mix_QuerySpec(&rate, &format, &channels);
    // Sources are added one by one; none exist before.
    Mix_AllocateChannels(0);
    // Bytes of one second over all channels: 44100 samples of 16 bits in stereo make 44100 * 2 * 2
    // = 176400.
    const int bytesPerSecond = rate * channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(assetsDir, bytesPerSecond));
}

SdlAudioDevice::SdlAudioDevice(std::filesystem::path assetsDir, int bytesPerSecond)
    : assetsDir_(std::move(assetsDir)), bytesPerSecond_(bytesPerSecond) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels must let go of the chunks before the chunks are freed.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioDevice::ClipHandle> SdlAudioDevice::LoadClip(std::string_view name) {
    const auto found = clipByName_.find(name);
    if (found != clipByName_.end()) return found->second;
    const std::filesystem::path file = assetsDir_ / "Sounds" / (std::string(name) + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return std::nullopt;
    // From here the chunk is owned by the list and is freed by ChunkDeleter.
    chunks_.emplace_back(chunk);
    const ClipHandle clip = static_cast<ClipHandle>(chunks_.size() - 1);
    clipByName_.emplace(std::string(name), clip);
    return clip;
}

float SdlAudioDevice::ClipLength(ClipHandle clip) const {
    const Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk || bytesPerSecond_ <= 0) return 0;
    // At 176400 bytes a second, a chunk of 88200 bytes lasts 0.5 seconds.
    return static_cast<float>(static_cast<double>(chunk->alen) / bytesPerSecond_);
}

AudioDevice::SourceHandle SdlAudioDevice::AddSource(ClipHandle clip) {
    sources_.push_back(clip);
    // Raising the channel count leaves the sounds on the existing channels playing; the new
    // channel's number is the new source's index.
    Mix_AllocateChannels(static_cast<int>(sources_.size()));
    return static_cast<SourceHandle>(sources_.size() - 1);
}

void SdlAudioDevice::Play(SourceHandle source) {
    if (!IsSource(source)) return;
    Mix_Chunk* chunk = ChunkOf(sources_[static_cast<std::size_t>(source)]);
    // Naming the channel, rather than asking for a free one with -1, is what makes a repeated play
    // cut off the earlier one. The 0 means no extra loops.
    if (chunk) Mix_PlayChannel(source, chunk, 0);
}

bool SdlAudioDevice::IsPlaying(SourceHandle source) const {
    return IsSource(source) && Mix_Playing(source) != 0;
}

Mix_Chunk* SdlAudioDevice::ChunkOf(ClipHandle clip) const {
    if (clip < 0 || static_cast<std::size_t>(clip) >= chunks_.size()) return nullptr;
    return chunks_[static_cast<std::size_t>(clip)].get();
}

bool SdlAudioDevice::IsSource(SourceHandle source) const {
    return source >= 0 && static_cast<std::size_t>(source) < sources_.size();
}

}  // namespace felt
