// Fills a moving picture in perspective straight into the pixels of a software renderer's
// surface (ProjectiveFill), where the renderer would cut it into triangles and divide twice per
// pixel. It reads the picture from its texture's own memory, which the software renderer hands
// out only for a streaming texture, and first lets the renderer draw what it has queued, so that
// the picture lands in drawing order. Anything it cannot read or write that way (a graphics
// card's texture, a render target, another pixel layout, a clipped or scaled view) it leaves to
// the renderer: false.
#pragma once

#include <SDL.h>

#include "platform/render/DrawItem.h"
#include "platform/render/ProjectiveFill.h"

namespace felt {

class SurfaceFill {
  public:
    // The picture of `texture` whose corners land at `corners` (viewport coordinates of `target`,
    // around the picture) filled into `target`, the surface `renderer` draws into, with `tint`;
    // blended unless `opaque` and untinted.
    static bool Draw(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture,
                     const DrawVertex (&corners)[4], SDL_Color tint, bool opaque);

    // A streaming texture covering `area` of a width x height surface that holds the picture of
    // `texture` whose corners land at `corners` (viewport coordinates), unblended, transparent
    // around it: a copy of a picture at rest that looks as it did while it moved. None for a
    // texture whose pixels are not at hand.
    static SDL_Texture* Picture(SDL_Renderer* renderer, SDL_Texture* texture, const DrawVertex (&corners)[4],
                                int width, int height, const SDL_Rect& area);
    // A streaming copy of `source` (a streaming texture) with `tint` applied to every texel, as
    // the renderer tints; none for another kind of texture.
    static SDL_Texture* TintedCopy(SDL_Renderer* renderer, SDL_Texture* source, SDL_Color tint);

  private:
    // Both hold 32-bit pixels of one colour layout, the texture's with alpha.
    static bool Compatible(const SDL_PixelFormat& target, Uint32 textureFormat);
    // The corners in pixels of a width x height surface, moved by -offset.
    static void Place(const DrawVertex (&corners)[4], int width, int height, SDL_Point offset,
                      ProjectiveFill::Corner (&placed)[4]);
    // Where the channels of a 32-bit format with alpha lie.
    static ProjectiveFill::Layout LayoutOf(Uint32 format);
};

}  // namespace felt
