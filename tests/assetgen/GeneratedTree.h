// Reading the asset tree that the build generated: where it is, a PNG's size and pixels, and a
// WAV's samples. Shared by the asset tests; the tree's location comes from the build.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace felt::assets {

inline std::filesystem::path Root() {
    return FELT_ASSETS_DIR;
}

inline std::filesystem::path Png(const std::string& resourcePath) {
    return Root() / (resourcePath + ".png");
}

struct Image {
    int width = 0;
    int height = 0;
    std::size_t pixelHash = 0;  // hash of the decoded pixels, rows without their padding
};

inline std::optional<Image> LoadImage(const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(surface));
    std::string pixels;
    for (int y = 0; y < image.height; ++y)
        pixels.append(data + std::ptrdiff_t(y) * stride, std::size_t(image.width) * 4);
    image.pixelHash = std::hash<std::string>{}(pixels);
    cairo_surface_destroy(surface);
    return image;
}

struct Sound {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<float> samples;  // in [-1, 1]

    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }
};

// A RIFF/WAVE file with a "fmt " and a "data" chunk; none for anything else.
inline std::optional<Sound> LoadSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u16 = [&](std::size_t at) {
        return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
    };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Sound sound;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id(bytes.data() + at, 4);
        const std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1) return std::nullopt;  // PCM only
            sound.channels = int(u16(body + 2));
            sound.rate = int(u32(body + 4));
            sound.bits = int(u16(body + 14));
        } else if (id == "data" && sound.bits == 16) {
            for (std::size_t i = 0; i + 1 < size; i += 2)
                sound.samples.push_back(float(std::int16_t(u16(body + i))) / 32768.0f);
        }
        at = body + size + (size % 2);
    }
    if (sound.rate == 0) return std::nullopt;
    return sound;
}

}  // namespace felt::assets
