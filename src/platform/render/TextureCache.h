// The textures one drawing surface has made from the pictures of the resources, by path. A
// texture is made the first time a sprite with that path is drawn, and the decoded picture is
// let go (the texture holds its own pixels); a missing picture is
// remembered as none. A picture without transparent pixels is marked opaque, so that it can be
// drawn without blending, which the software renderer does much faster. The card pictures come
// in copies of several sizes ("Cards@2x/...", "Cards@0.5x/..."): the cache takes the copy it was
// made for, falling back to the base picture when that copy is missing. A texture not drawn for a
// while (the faces of cards long in the deck) is let go; the blurred pictures of a shuffle go in
// the frame after the shuffle.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace felt {

class Resources;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureCache {
  public:
    // Textures are made in `format` (0: as SDL chooses for each picture).
    TextureCache(SDL_Renderer* renderer, Resources& resources, std::string copySuffix = {}, std::uint32_t format = 0)
        : renderer_(renderer), resources_(resources), copySuffix_(std::move(copySuffix)), format_(format) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    CachedTexture Get(std::string_view path);
    // Makes the textures of the paths that have none yet, ahead of Get: their pictures are read a
    // few at a time side by side, and each is let go once its texture is made, so that a frame
    // of many new pictures (a shuffle, a dealt table) never holds all of them twice.
    void Prefetch(const std::vector<std::string_view>& paths);
    const std::string& CopySuffix() const { return copySuffix_; }
    // One more frame has been drawn. Hands over the textures not asked for in the last
    // `idleFrames` frames (the caller destroys them); asked for again, they are made anew.
    std::vector<SDL_Texture*> EndFrame(std::uint64_t idleFrames);
    // The same without counting a frame: TakeIdle(1) right after EndFrame hands over every
    // texture the frame just ended did not draw.
    std::vector<SDL_Texture*> TakeIdle(std::uint64_t idleFrames);

  private:
    struct Entry {
        CachedTexture cached;
        std::uint64_t lastUsed = 0;
    };

    CachedTexture Make(std::string_view path) const;
    SDL_Texture* MakeTexture(SDL_Surface& picture) const;
    // "Cards/Classic/1_club" -> "Cards@2x/Classic/1_club"; empty for a path without copies.
    std::string CopyPath(std::string_view path) const;

    SDL_Renderer* renderer_;
    Resources& resources_;
    std::string copySuffix_;
    std::uint32_t format_;
    std::map<std::string, Entry, std::less<>> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace felt
