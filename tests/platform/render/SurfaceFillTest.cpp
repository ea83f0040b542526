#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/render/SurfaceFill.h"

namespace felt {
namespace {

// A picture filled into a software renderer's surface keeps its colours, tinted and blended by
// the right channels, whichever 32-bit layout the surface and the texture share (a window's
// surface has no alpha), and is left to the renderer where it cannot be read or written that way.
TEST(SurfaceFillTest, ColoursSurviveEachLayoutAndTheRestIsLeftToTheRenderer) {
    struct Case {
        const char* name;
        Uint32 surface;
        Uint32 texture;
        int access;
        bool filled;
    };
    const Case cases[] = {
        {"offscreen", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, true},
        {"a window without alpha", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
         SDL_TEXTUREACCESS_STREAMING, true},
        {"a window with alpha", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888,
         SDL_TEXTUREACCESS_STREAMING, true},
        {"channels the other way round", SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32,
         SDL_TEXTUREACCESS_STREAMING, false},
        {"pixels not at hand", SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
         false},
    };
    constexpr SDL_Color kOrange{250, 120, 10, 255};
    constexpr SDL_Color kBack{0, 40, 0, 255};
    // Plain, and with red and alpha halved: orange at half over the back.
    const SDL_Color tints[2] = {{255, 255, 255, 255}, {128, 255, 255, 128}};
    const SDL_Color tinted[2] = {kOrange,
                                 {(125 * 128) / 255, (120 * 128 + 40 * 127) / 255, (10 * 128) / 255, 255}};
    for (const Case& c : cases)
        for (int t = 0; t < 2; ++t) {
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, c.surface);
            ASSERT_NE(surface, nullptr);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
            ASSERT_NE(renderer, nullptr);
            SDL_SetRenderDrawColor(renderer, kBack.r, kBack.g, kBack.b, 255);
            SDL_RenderClear(renderer);
            SDL_Texture* texture = SDL_CreateTexture(renderer, c.texture, c.access, 4, 4);
            ASSERT_NE(texture, nullptr);
            SDL_PixelFormat* format = SDL_AllocFormat(c.texture);
            const Uint32 orange = SDL_MapRGBA(format, kOrange.r, kOrange.g, kOrange.b, kOrange.a);
            const Uint32 texels[16] = {orange, orange, orange, orange, orange, orange, orange, orange,
                                       orange, orange, orange, orange, orange, orange, orange, orange};
            SDL_UpdateTexture(texture, nullptr, texels, 16);
            SDL_FreeFormat(format);
            // A trapezoid over the middle of the surface, viewport coordinates.
            const DrawVertex corners[4] = {{{0.2f, 0.8f}, {0, 1}},
                                           {{0.8f, 0.8f}, {1, 1}},
                                           {{0.7f, 0.2f}, {1, 0}},
                                           {{0.3f, 0.2f}, {0, 0}}};
            EXPECT_EQ(SurfaceFill::Draw(renderer, surface, texture, corners, tints[t], false), c.filled)
                << c.name << ", tint " << t;
            SDL_RenderFlush(renderer);
            const auto at = [&](int x, int y) {
                Uint8 r = 0, g = 0, b = 0;
                const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
                SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &r, &g, &b);
                return SDL_Color{r, g, b, 255};
            };
            const SDL_Color middle = at(20, 15), corner = at(2, 2);
            const SDL_Color expected = c.filled ? tinted[t] : kBack;
            EXPECT_EQ(middle.r, expected.r) << c.name << ", tint " << t;
            EXPECT_EQ(middle.g, expected.g) << c.name << ", tint " << t;
            EXPECT_EQ(middle.b, expected.b) << c.name << ", tint " << t;
            EXPECT_EQ(corner.g, kBack.g) << c.name << ", tint " << t;
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
}

}  // namespace
}  // namespace felt
