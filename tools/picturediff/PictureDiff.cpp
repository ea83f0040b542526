// Compares two pictures of the same size pixel by pixel (a screenshot before and after a change
// to the drawing): how many pixels differ by more than a few thresholds in their largest colour
// channel, the largest difference, and the region the clearly different pixels (more than 64)
// fall in. With a third file, writes a picture of the differences: white where clearly
// different, grey where slightly, black where equal.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* Load(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const unsigned char* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const unsigned char*>(s->pixels) + y * s->pitch + 4 * x;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s A.png B.png [DIFF.png]\n", argv[0]);
        return 2;
    }
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "%s: the pictures cannot be read or differ in size\n", argv[0]);
        return 2;
    }
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_RGBA32);
    constexpr int kThresholds[] = {0, 16, 32, 64, 128};
    long counts[5] = {};
    int largest = 0;
    int left = a->w, top = a->h, right = -1, bottom = -1;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const unsigned char* p = Pixel(a, x, y);
            const unsigned char* q = Pixel(b, x, y);
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(q[c])));
            largest = std::max(largest, d);
            for (int t = 0; t < 5; ++t)
                if (d > kThresholds[t]) ++counts[t];
            if (d > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            auto* out = static_cast<unsigned char*>(diff->pixels) + y * diff->pitch + 4 * x;
            const unsigned char shade = d > 64 ? 255 : d > 16 ? 96 : 0;
            out[0] = out[1] = out[2] = shade;
            out[3] = 255;
        }
    }
    std::printf("%dx%d pixels; differing by more than 0: %ld, 16: %ld, 32: %ld, 64: %ld, 128: %ld; largest %d\n",
                a->w, a->h, counts[0], counts[1], counts[2], counts[3], counts[4], largest);
    if (right >= 0)
        std::printf("pixels differing by more than 64 lie within x %d..%d, y %d..%d\n", left, right, top, bottom);
    if (argc > 3) IMG_SavePNG(diff, argv[3]);
    SDL_FreeSurface(diff);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return 0;
}
