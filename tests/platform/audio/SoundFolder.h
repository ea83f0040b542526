// Test helpers for the sound devices: an assets folder of its own for each test, holding WAV
// files written here (a quiet tone of a chosen length, or bytes that are no sound at all), and
// a guard that sets SDL's audio driver for one test and puts the old setting back.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace felt::test {

class SoundFolder {
  public:
    explicit SoundFolder(const std::string& testName)
        : root_(std::filesystem::temp_directory_path() /
                ("felt-sounds-" + testName + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "Sounds");
    }
    ~SoundFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Sounds/<name>.wav: a mono 16-bit tone of `seconds` at `rate` samples a second.
    void WriteTone(const std::string& name, double seconds, int rate = 44100) const {
        const auto count = static_cast<std::uint32_t>(std::lround(seconds * rate));
        std::string data;
        for (std::uint32_t i = 0; i < count; ++i) {
            const double value = 0.2 * std::sin(2 * M_PI * 440.0 * i / rate);
            Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))));
        }
        std::string file = "RIFF";
        Put32(file, 36 + static_cast<std::uint32_t>(data.size()));
        file += "WAVEfmt ";
        Put32(file, 16);
        Put16(file, 1);  // PCM
        Put16(file, 1);  // mono
        Put32(file, static_cast<std::uint32_t>(rate));
        Put32(file, static_cast<std::uint32_t>(rate) * 2);
        Put16(file, 2);
        Put16(file, 16);
        file += "data";
        Put32(file, static_cast<std::uint32_t>(data.size()));
        WriteFile(name, file + data);
    }
    void WriteFile(const std::string& name, const std::string& bytes) const {
        std::ofstream(root_ / "Sounds" / (name + ".wav"), std::ios::binary) << bytes;
    }

  private:
    static void Put16(std::string& out, std::uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void Put32(std::string& out, std::uint32_t v) {
        Put16(out, static_cast<std::uint16_t>(v & 0xffff));
        Put16(out, static_cast<std::uint16_t>(v >> 16));
    }

    std::filesystem::path root_;
};

class ScopedAudioDriver {
  public:
    // Sets SDL_AUDIODRIVER to `driver`, or removes it when none.
    explicit ScopedAudioDriver(const std::optional<std::string>& driver) {
        if (const char* old = std::getenv(NAME)) old_ = old;
        Set(driver);
    }
    ~ScopedAudioDriver() { Set(old_); }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

  private:
    static constexpr const char* NAME = "SDL_AUDIODRIVER";
    static void Set(const std::optional<std::string>& driver) {
        if (driver) {
            ::setenv(NAME, driver->c_str(), 1);
        } else {
            ::unsetenv(NAME);
        }
    }

    std::optional<std::string> old_;
};

inline std::string CurrentTestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

}  // namespace felt::test
