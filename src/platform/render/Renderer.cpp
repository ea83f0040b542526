#include "platform/render/Renderer.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <string>

#include "platform/render/KeyedTextures.h"
#include "platform/render/SpriteCopies.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/TextureCache.h"

namespace felt {

Renderer::Renderer(Resources& resources) : resources_(resources) {
#ifdef __GLIBC__
    // Pictures, copies and frames are large blocks that come and go. The C library would raise
    // its threshold for giving a block a mapping of its own with each one freed, and then keep
    // the freed ones in its heap; with the threshold fixed each is handed back whole when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // The graphics library's drawing threads would each get a heap of their own, and each keeps
    // what its thread freed; they allocate little and rarely, so one heap serves all.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Renderer::~Renderer() {
    Release();
}

void Renderer::Attach(SDL_Renderer* native, int width, int height, std::uint32_t pictureFormat,
                      std::optional<SpriteDrawing> drawing) {
    Release();
    native_ = native;
    width_ = width;
    height_ = height;
    pictureFormat_ = pictureFormat;
    if (native_ == nullptr) return;
    drawing_ = drawing.value_or(SpriteCopies::DrawingFor(native_));
    textures_ = std::make_unique<TextureCache>(native_, resources_, std::string(), pictureFormat_);
    keyed_ = std::make_unique<KeyedTextures>(native_);
    copies_ = std::make_unique<SpriteCopies>(native_, pictureFormat_, drawing_);
    layer_ = std::make_unique<StaticLayer>(native_, pictureFormat_);
}

// Textures go before the SDL renderer, which frees its remaining textures itself and would leave
// the caches with dangling pointers. Everything is nulled, so a second call is harmless.
void Renderer::Release() {
    layer_.reset();
    copies_.reset();
    textures_.reset();
    keyed_.reset();
    for (Scratch& s : scratch_) {
        if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
        s = {};
    }
    if (native_ != nullptr) SDL_DestroyRenderer(native_);
    native_ = nullptr;
}

CachedTexture Renderer::Texture(std::string_view path) {
    return textures_ ? textures_->Get(path) : CachedTexture{};
}

void Renderer::UsePictureCopies(std::string_view suffix) {
    if (!textures_ || textures_->CopySuffix() == suffix) return;
    textures_ = std::make_unique<TextureCache>(native_, resources_, std::string(suffix), pictureFormat_);
    // The copies were drawn from the textures just let go.
    copies_ = std::make_unique<SpriteCopies>(native_, pictureFormat_, drawing_);
    layer_ = std::make_unique<StaticLayer>(native_, pictureFormat_);
}

void Renderer::EndFrame() {
    // About ten seconds at sixty frames a second; read again, a picture costs a few milliseconds.
    constexpr std::uint64_t kIdleFrames = 600;
    if (copies_) copies_->EndFrame();
    if (!textures_) return;
    Destroy(textures_->EndFrame(kIdleFrames));
}

void Renderer::LetGoOfUndrawn() {
    if (textures_) Destroy(textures_->TakeIdle(1));
}

void Renderer::Destroy(const std::vector<SDL_Texture*>& idle) {
    for (SDL_Texture* texture : idle) {
        if (copies_) copies_->Forget(texture);
        SDL_DestroyTexture(texture);
    }
#ifdef __GLIBC__
    // The C library keeps large freed blocks for later; pictures are large and come back rarely.
    if (!idle.empty()) malloc_trim(0);
#endif
}

void Renderer::PrefetchTextures(const std::vector<std::string_view>& paths) {
    if (textures_) textures_->Prefetch(paths);
}

// The texture stays owned here, and asking for another size in the same slot destroys it. A reused
// target keeps its old content. After a failed creation the pointer is null, so the next call
// tries again.
SDL_Texture* Renderer::ScratchTarget(int slot, int width, int height) {
    if (native_ == nullptr || slot < 0 || slot >= kScratchSlots) return nullptr;
    Scratch& s = scratch_[slot];
    if (s.texture != nullptr && s.width == width && s.height == height) return s.texture;
    if (s.texture != nullptr) SDL_DestroyTexture(s.texture);
    s = {SDL_CreateTexture(native_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height), width,
         height};
    if (s.texture != nullptr) SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    return s.texture;
}

void Renderer::Unclip() {
    if (native_ != nullptr) SDL_RenderSetClipRect(native_, nullptr);
}

void Renderer::Clear(Color color) {
    if (native_ == nullptr) return;
    // SDL clears the current target, so a scratch target left set would be cleared instead of the
    // frame.
    SDL_SetRenderTarget(native_, nullptr);
    SDL_SetRenderDrawColor(native_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderClear(native_);
}

}  // namespace felt
