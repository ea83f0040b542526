/*
 * Builds the whole file in one string, header first, then writes it in a single call. The two
 * helpers append integers low byte first, as WAV requires, whatever the byte order of the machine.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace felt {

namespace {

void Put16(std::string& out, std::uint16_t value) {
    out += char(value & 0xff);
    out += char(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, std::uint16_t(value & 0xffff));
    Put16(out, std::uint16_t(value >> 16));
}

}  // namespace

void WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples, int rate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own tag and itself, 8 of the 44 header bytes: 1000 samples give
    // 2000 data bytes and 2036 here.
    Put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, 1);  // mono
    Put32(bytes, std::uint32_t(rate));
    Put32(bytes, std::uint32_t(rate) * 2);
    Put16(bytes, 2);
    Put16(bytes, 16);
    bytes += "data";
    Put32(bytes, dataBytes);
    for (float sample : samples) {
        // Clamping before scaling keeps the value within 16 bits: 1.0 becomes 32767 and -1.0
        // becomes -32767.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(bytes, std::uint16_t(std::int16_t(value)));
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace felt
