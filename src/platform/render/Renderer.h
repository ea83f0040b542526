// A drawing surface: a window or an offscreen picture, with the textures it has made from the
// resources, the copies of the sprites drawn on it, the kept bottom of its frames and a scratch target for the blurred layer. The frame drawer draws into any of them
// the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace felt {

class KeyedTextures;
class Resources;
class SpriteCopies;
class StaticLayer;
class TextureCache;
struct CachedTexture;

class Renderer {
  public:
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    bool IsOpen() const { return native_ != nullptr; }
    SDL_Renderer* Native() const { return native_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    CachedTexture Texture(std::string_view path);
    // Makes ready, all at once, the pictures of these paths that have no texture yet.
    void PrefetchTextures(const std::vector<std::string_view>& paths);
    // Which copy of the card pictures to draw ("@2x", "@0.5x", empty for the base pictures); a
    // change drops the textures made so far.
    void UsePictureCopies(std::string_view suffix);
    // Textures made from pictures drawn at run time (text lines); none without a surface.
    KeyedTextures* Keyed() const { return keyed_.get(); }
    // The sprites drawn through copies on this surface (none while the surface is closed).
    SpriteCopies* Copies() const { return copies_.get(); }
    // The kept bottom of this surface's frames (none while the surface is closed).
    StaticLayer* Layer() const { return layer_.get(); }
    // A frame was drawn: copies not drawn in it go, and textures not drawn for some seconds.
    void EndFrame();
    // Lets go of every texture the last frame did not draw: a surface whose picture stands still
    // needs no other until it changes (the menus' pictures, once a game is on the table).
    void LetGoOfUndrawn();
    // A render target of this size kept for reuse (the blurred layer is drawn into it).
    SDL_Texture* ScratchTarget(int slot, int width, int height);
    void Clear(Color color);
    virtual void Present() = 0;
    // The pixels a software renderer draws the frame into, when they are at hand (none where a
    // graphics card draws): moving pictures are filled into them directly.
    virtual SDL_Surface* FrameSurface() const { return nullptr; }

  protected:
    explicit Renderer(Resources& resources);
    // Takes over the native renderer of a surface of the given size. Textures, copies and the
    // kept layer are made in `pictureFormat`, the layout the surface copies fastest from.
    void Attach(SDL_Renderer* native, int width, int height, std::uint32_t pictureFormat);
    // Lets the textures go before the native renderer does.
    void Release();

  private:
    // Blocks from this size up (a large picture, a frame) get mappings of their own.
    static constexpr int kOwnMappingBytes = 1024 * 1024;

    void Destroy(const std::vector<SDL_Texture*>& idle);

    struct Scratch {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    static constexpr int kScratchSlots = 2;

    Resources& resources_;
    SDL_Renderer* native_ = nullptr;
    std::uint32_t pictureFormat_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<KeyedTextures> keyed_;
    std::unique_ptr<SpriteCopies> copies_;
    std::unique_ptr<StaticLayer> layer_;
    Scratch scratch_[kScratchSlots];
};

}  // namespace felt
