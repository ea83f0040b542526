// The textures one drawing surface has made from the pictures of the resources, by path. A
// texture is made the first time a sprite with that path is drawn; a missing picture is
// remembered as none. A picture without transparent pixels is marked opaque, so that it can be
// drawn without blending, which the software renderer does much faster.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace felt {

class Resources;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
};

class TextureCache {
  public:
    TextureCache(SDL_Renderer* renderer, Resources& resources) : renderer_(renderer), resources_(resources) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    CachedTexture Get(std::string_view path);

  private:
    CachedTexture Make(std::string_view path) const;

    SDL_Renderer* renderer_;
    Resources& resources_;
    std::map<std::string, CachedTexture, std::less<>> textures_;
};

}  // namespace felt
