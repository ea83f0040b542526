// Pictures drawn once and copied afterwards. A sprite's triangles are drawn without blending into
// a texture the size of what they cover on screen, and that texture is then blended onto the frame
// as one unscaled copy. A sprite that looks the same (same texture, tint, place on screen and
// surface size) as in the last frame gets a copy of its own, which later frames only copy again; a
// copy not drawn in a frame is let go. A sprite that looked otherwise in the last frame (it moves)
// is drawn through a scratch texture shared by all of them: its copy would be used once, and
// keeping one per moving sprite for a frame doubled the pictures of a shuffle in memory. The
// software renderer draws textured triangles fast only when it need not blend, and copies blended
// rectangles fast, so a table at rest costs about what plain copies of its pictures cost. A tinted
// sprite (a shadow) is drawn from a tinted texture made once, for the same reason.
// A flat sprite (one that lands on the surface as a rectangle) is not rasterised at all: its
// texture is scaled once to the size it is drawn at, tint included, and that picture is copied
// (upright) or turned by the renderer (SDL_RenderCopyEx); a turned one at rest keeps a copy as
// the others do. The scaled pictures not drawn in a frame are let go. With the software renderer
// the copies of sprites in perspective or turned are filled in exact perspective (SurfaceFill)
// rather than rasterised or turned, so that they look as the same sprites filled while moving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawItem.h"

namespace felt {

class SpriteCopies {
  public:
    // `format`: the layout of copies of plain-colour sprites (others take their texture's).
    SpriteCopies(SDL_Renderer* renderer, std::uint32_t format) : renderer_(renderer), format_(format) {}
    SpriteCopies(const SpriteCopies&) = delete;
    SpriteCopies& operator=(const SpriteCopies&) = delete;
    ~SpriteCopies();

    // Blends the triangles `vertices` (pixels of a width x height target, the renderer's current
    // one) of `texture` (none: plain colour) onto that target, through a copy.
    // `key` is Key() of the other arguments. `flat`: the rectangle the triangles form, when they
    // form one (the sprite is then drawn as a copy of its texture, not rasterised).
    // `opaque`: the texture has no transparent pixel (a moving one is then rasterised straight
    // onto the target, which needs no blending). `corners`: the sprite's four (DrawItem::corners),
    // when it lies wholly in front of the camera: a copy is then filled in exact perspective where
    // the texture's pixels are at hand, as moving pictures are.
    void Draw(std::uint64_t key, SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width, int height,
              const FlatPlace* flat = nullptr, bool opaque = false, const DrawVertex (*corners)[4] = nullptr);
    // True when a moving sprite is better filled than drawn through Draw: one in perspective,
    // a flat one turned on the surface (the renderer turns a copy through a picture of its own),
    // or an upright one whose size keeps changing (ResizedWhileMoving).
    bool FilledWhileMoving(SDL_Texture* source, SDL_Color tint, const FlatPlace* flat);
    // True when this upright flat sprite's size keeps changing (it moves towards or away from
    // the camera): there is a scaled picture of a size near its own from the last frame, but none
    // of its own size. Scaling its picture anew in every frame costs more than filling it; the
    // near one is kept, for the sprite to be copied from once it rests.
    bool ResizedWhileMoving(SDL_Texture* source, SDL_Color tint, const FlatPlace& place);
    // True when a sprite that looks so is drawn once, keeping no copy: none is kept for it and it
    // looked otherwise in the last frame (it moves); it then counts as drawn once. Such a sprite
    // may be drawn by other means than Draw.
    bool DrawnAfresh(std::uint64_t key);
    // `source` with `tint` already applied, made once: tinted triangles take the renderer's slow
    // path, plain ones its fast one. None when SDL cannot make it.
    SDL_Texture* Tinted(SDL_Texture* source, SDL_Color tint);
    // Sprites drawn between these go into the static layer, which then shows them while they rest:
    // a flat one is scaled in the scratch texture and drawn from there, keeping no picture, since
    // it is not drawn again until it moves or the layer is made anew.
    // The scaled pictures not drawn yet in this frame go first: the layer is made when what moved
    // comes to rest, and it would be held on top of theirs.
    void BeginLayer();
    // The scratch texture grew to the largest of them (the board) and goes with the layer drawn.
    void EndLayer();
    // Keeps the copies of a sprite that is not drawn itself in this frame (it is in the layer):
    // those that were rasterised, which are dear to make again; a flat one's is remade cheaply.
    void Keep(std::uint64_t key);
    // Lets go of the copies that were neither drawn nor kept since the last call.
    void EndFrame();
    // Lets go of everything made from `source`, a texture about to be destroyed.
    void Forget(SDL_Texture* source);
    // What tells one look of a sprite from another, for the copies and the static layer.
    static std::uint64_t Key(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width, int height);
    // The same from what the triangles follow from (DrawItem::projection) rather than from them.
    static std::uint64_t Key(SDL_Texture* texture, std::uint64_t projection, SDL_Color tint, int width, int height);
    // The copies kept for sprites that look the same from frame to frame.
    std::size_t Count() const { return copies_.size(); }
    // The textures scaled to a flat sprite's size, kept while drawn.
    std::size_t ScaledCount() const { return scaled_.size(); }
    // The pixels held, in bytes, by kind: what a phone's memory is spent on.
    struct Held {
        std::size_t copies = 0;
        std::size_t scaled = 0;
        std::size_t tinted = 0;
        std::size_t scratch = 0;
        std::size_t Total() const { return copies + scaled + tinted + scratch; }
    };
    Held HeldBytes() const;

  private:
    struct Copy {
        SDL_Texture* source = nullptr;
        std::vector<SDL_Vertex> vertices;
        int surfaceWidth = 0;
        int surfaceHeight = 0;
        SDL_Rect area{};
        SDL_Texture* picture = nullptr;
        bool used = false;
        bool kept = false;
        const FlatPlace* flat = nullptr;  // while it is being made
        const DrawVertex (*corners)[4] = nullptr;  // while it is being made
        bool wasFlat = false;
    };
    struct Scaled {
        SDL_Texture* source = nullptr;
        SDL_Texture* texture = nullptr;
        bool used = false;
        bool keptWhileResized = false;  // used in this frame only to be kept (ResizedWhileMoving)
    };

    static bool Same(const Copy& copy, SDL_Texture* texture, std::span<const SDL_Vertex> vertices, int width,
                     int height);
    // Draws the triangles into a new texture covering `area`; false when SDL cannot.
    bool Make(Copy& copy, std::span<const SDL_Vertex> vertices);
    // Draws the triangles of `source` covering `area` of the frame into the top left corner of
    // `target` without blending, the rest of that corner transparent.
    void Render(SDL_Texture* target, const SDL_Rect& area, SDL_Texture* source, std::span<const SDL_Vertex> vertices,
                const FlatPlace* flat);
    // Blends the sprite filled in perspective onto the target through a picture of its own,
    // keeping none; false when its texture's pixels are not at hand.
    bool DrawFilledOnce(const SDL_Rect& area, SDL_Texture* source, SDL_Color tint, const DrawVertex (&corners)[4],
                        int width, int height);
    // Blends the triangles onto the frame through the scratch texture, keeping no copy.
    void DrawOnce(const SDL_Rect& area, SDL_Texture* source, std::span<const SDL_Vertex> vertices);
    // Copies a flat sprite onto the current target, its rectangle moved by `offset` pixels, without
    // blending when it is upright and `opaque`; false when SDL cannot make its scaled picture.
    bool CopyFlat(SDL_Texture* source, SDL_Color tint, const FlatPlace& place, SDL_BlendMode blend, SDL_Point offset,
                  bool opaque = false);
    // `source` scaled to width x height with `tint` applied, made once while drawn; none when SDL
    // cannot.
    SDL_Texture* ScaledTo(SDL_Texture* source, SDL_Color tint, int width, int height);
    // The key of `source` with `tint` scaled to width x height.
    static std::uint64_t ScaledKey(SDL_Texture* source, SDL_Color tint, int width, int height);
    // The same drawn into the top left corner of the scratch texture, kept by no one.
    SDL_Texture* ScaledInScratch(SDL_Texture* source, SDL_Color tint, int width, int height);
    // Draws `source` with `tint` scaled to fill the top left width x height of `target`, unblended.
    void Scale(SDL_Texture* target, SDL_Texture* source, SDL_Color tint, int width, int height);
    bool Software() const;
    // The scratch texture, at least width x height pixels in `format`; none when SDL cannot.
    SDL_Texture* Scratch(std::uint32_t format, int width, int height);
    void ForgetScratch();
    // Lets go of the scaled pictures not drawn since the last frame ended.
    void LetGoOfUnusedScaled();

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    std::unordered_multimap<std::uint64_t, Copy> copies_;
    // The keys drawn without a copy in this frame and in the last one.
    std::unordered_set<std::uint64_t> drawnOnce_;
    std::unordered_set<std::uint64_t> drawnOnceBefore_;
    struct ScratchTexture {
        SDL_Texture* texture = nullptr;
        std::uint32_t format = 0;
        int width = 0;
        int height = 0;
    };
    std::vector<ScratchTexture> scratch_;
    struct Tint {
        SDL_Texture* source = nullptr;
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<std::uint64_t, Tint> tinted_;  // by source and tint
    std::unordered_map<std::uint64_t, Scaled> scaled_;  // by source, tint and size
    bool intoLayer_ = false;
};

}  // namespace felt
