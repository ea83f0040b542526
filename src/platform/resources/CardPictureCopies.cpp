/*
 * Turns the bytes of one PNG or JPEG into card-sized PNG files on disk. Write takes the size from
 * the header through Measure, decodes, and goes on only if the decoded surface has that same size.
 * The surface is converted to one pixel layout, and each copy is resampled from that full-size
 * surface, never from a smaller copy. The first failure sets the error text and ends the work,
 * leaving copies already written where they are.
 */
#include "platform/resources/CardPictureCopies.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace felt {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr std::uint8_t kPngMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The caller makes sure that `at + count` stays within the bytes. Two bytes 0x01 0xf4 give 1 * 256
// + 244 = 500.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// The 24 bytes are the signature (8), the first chunk's length and name (4 each), then width and
// height (4 each), so PngSize can read them without checks of its own once this holds.
bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 24 && std::equal(std::begin(kPngMagic), std::end(kPngMagic), bytes.begin());
}

std::optional<CardPictureCopies::Dimensions> PngSize(std::span<const std::uint8_t> bytes) {
    // The first chunk is the header, its width and height right after its name.
    if (!std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR")) return std::nullopt;
    // Dropping the top bit keeps the int from turning negative; 0x80000000 becomes 0, which Write
    // refuses.
    return CardPictureCopies::Dimensions{int(BigEndian(bytes, 16, 4) & 0x7fffffff), int(BigEndian(bytes, 20, 4) & 0x7fffffff)};
}

std::optional<CardPictureCopies::Dimensions> JpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
    std::size_t at = 2;
    // `at` stands on a segment's 0xff; marker and length need four bytes from there.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xff) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(bytes, at + 2, 2);
        // The frame headers: every SOFn but the huffman, arithmetic and restart tables.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            // Marker, length and one precision byte come before the height at +5 and the width at
            // +7, which ends at +9.
            if (at + 9 > bytes.size()) return std::nullopt;
            return CardPictureCopies::Dimensions{int(BigEndian(bytes, at + 7, 2)), int(BigEndian(bytes, at + 5, 2))};
        }
        // The length counts its own two bytes but not the marker: 16 at offset 2 leads to offset
        // 20.
        if (length < 2) return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

// Area averaging: every source pixel counts towards the target pixels it covers, by how much of
// them it covers, so a photograph shrunk four times keeps its detail instead of its noise.
SurfacePtr Resample(SDL_Surface& source, int width, int height) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) return nullptr;
    // Each axis has its own scale, so a picture of other proportions is stretched to fill the
    // card.
    const double sx = double(source.w) / width;
    const double sy = double(source.h) / height;
    const auto* in = static_cast<const std::uint8_t*>(source.pixels);
    auto* out = static_cast<std::uint8_t*>(target->pixels);
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[4] = {0, 0, 0, 0};
            double weight = 0;
            for (int py = int(y0); py < source.h && py < y1; ++py) {
                const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                for (int px = int(x0); px < source.w && px < x1; ++px) {
                    // The weight is the overlap of both pixels. From 700 to 500 wide, target pixel
                    // 1 spans 1.4 to 2.8: source pixel 1 counts 0.6, pixel 2 counts 0.8.
                    const double w = wy * (std::min<double>(px + 1, x1) - std::max<double>(px, x0));
                    const std::uint8_t* p = in + py * source.pitch + 4 * px;
                    // Colours weighed by their opacity, so transparent pixels lend no colour.
                    const double a = p[3] / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += w * a * p[c];
                    sum[3] += w * p[3];
                    weight += w * a;
                }
            }
            const double area = sx * sy;
            std::uint8_t* q = out + y * target->pitch + 4 * x;
            // Dividing by the summed opacity keeps a half-covered edge at full colour; a wholly
            // transparent pixel has no such sum and becomes black.
            for (int c = 0; c < 3; ++c) q[c] = weight > 0 ? std::uint8_t(sum[c] / weight + 0.5) : 0;
            q[3] = std::uint8_t(std::min(255.0, sum[3] / area + 0.5));
        }
    }
    return target;
}

}  // namespace

std::optional<CardPictureCopies::Dimensions> CardPictureCopies::Measure(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    return JpegSize(bytes);
}

bool CardPictureCopies::Write(std::span<const std::uint8_t> bytes, const std::filesystem::path& root,
                              const std::string& stem, std::string& error) {
    const std::optional<Dimensions> size = Measure(bytes);
    if (!size || size->width <= 0 || size->height <= 0) {
        error = "not a PNG or JPEG picture";
        return false;
    }
    // The stream reads the caller's bytes in place, and the 1 below has the loader close it, even
    // on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // Only the decoder the header named, so no other format's reader ever sees these bytes.
    SurfacePtr decoded(IMG_LoadTyped_RW(stream, 1, IsPng(bytes) ? "PNG" : "JPG"));
    if (!decoded || decoded->w != size->width || decoded->h != size->height) {
        error = "the picture cannot be decoded";
        return false;
    }
    // Resample steps four bytes a pixel with opacity last, which palette or 24-bit surfaces do not
    // offer.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = "the picture cannot be decoded";
        return false;
    }
    for (const Copy& copy : kCopies) {
        SurfacePtr scaled = Resample(*rgba, copy.width, copy.height);
        const std::filesystem::path file = root / std::string(copy.folder) / (stem + ".png");
        // A folder that could not be made shows up as a failed save just below.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        if (!scaled || IMG_SavePNG(scaled.get(), file.c_str()) != 0) {
            error = "its copy " + file.string() + " cannot be written";
            return false;
        }
    }
    return true;
}

}  // namespace felt
