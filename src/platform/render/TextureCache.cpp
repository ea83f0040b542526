#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/resources/Resources.h"

namespace felt {

namespace {
bool Opaque(const SDL_Surface& picture) {
    // Pictures come in 32-bit RGBA, alpha in the fourth byte.
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

// The folders whose pictures come in copies of several sizes.
constexpr std::string_view kCopiedFolders[] = {"Cards", "BlurCards"};

// The blurred card pictures are drawn in every frame of a shuffle and in no other: they go as soon
// as a frame leaves them out, rather than staying some seconds after the shuffle.
bool ShownOnlyWhileShuffling(std::string_view path) { return path.starts_with("BlurCards"); }
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, entry] : textures_)
        if (entry.cached.texture != nullptr) SDL_DestroyTexture(entry.cached.texture);
}

std::vector<SDL_Texture*> TextureCache::EndFrame(std::uint64_t idleFrames) {
    ++frame_;
    return TakeIdle(idleFrames);
}

std::vector<SDL_Texture*> TextureCache::TakeIdle(std::uint64_t idleFrames) {
    std::vector<SDL_Texture*> idle;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed <= (ShownOnlyWhileShuffling(it->first) ? 1 : idleFrames)) {
            ++it;
            continue;
        }
        if (it->second.cached.texture != nullptr) idle.push_back(it->second.cached.texture);
        it = textures_.erase(it);
    }
    return idle;
}

std::string TextureCache::CopyPath(std::string_view path) const {
    if (copySuffix_.empty()) return {};
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return {};
    const std::string_view folder = path.substr(0, slash);
    for (const std::string_view copied : kCopiedFolders)
        if (folder == copied) return std::string(folder) + copySuffix_ + std::string(path.substr(slash));
    return {};
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface& picture) const {
    if (format_ == 0) return SDL_CreateTextureFromSurface(renderer_, &picture);
    SDL_Surface* converted = picture.format->format == format_ ? &picture : SDL_ConvertSurfaceFormat(&picture, format_, 0);
    if (converted == nullptr) return SDL_CreateTextureFromSurface(renderer_, &picture);
    // The software renderer hands out a streaming texture's own pixels, so that a moving picture
    // can be filled from them; the texture costs no more than a static one there.
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format_,
                                             software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             converted->w, converted->h);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // as made from a picture with alpha
    }
    if (converted != &picture) SDL_FreeSurface(converted);
    return texture;
}

CachedTexture TextureCache::Make(std::string_view path) const {
    SDL_Surface* picture = nullptr;
    std::string source = CopyPath(path);
    if (!source.empty()) picture = resources_.GetPicture(source);
    if (picture == nullptr) picture = resources_.GetPicture(source = std::string(path));
    if (picture == nullptr) return {};
    SDL_Texture* texture = MakeTexture(*picture);
    const bool opaque = picture->format->format == SDL_PIXELFORMAT_RGBA32 && Opaque(*picture);
    // The texture holds its own pixels: the decoded picture would only be a second copy.
    resources_.ReleasePicture(source);
    if (texture == nullptr) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, opaque};
}

void TextureCache::Prefetch(const std::vector<std::string_view>& paths) {
    // As many as the resources read side by side.
    constexpr std::size_t kBatch = 4;
    std::vector<std::string_view> wanted;
    for (std::string_view path : paths)
        if (!path.empty() && textures_.find(path) == textures_.end() &&
            std::find(wanted.begin(), wanted.end(), path) == wanted.end())
            wanted.push_back(path);
    for (std::size_t first = 0; first < wanted.size(); first += kBatch) {
        const std::size_t end = std::min(wanted.size(), first + kBatch);
        std::vector<std::string> pictures;
        for (std::size_t i = first; i < end; ++i) {
            // The picture that Make will take: the sized copy when there is one, else the base one.
            std::string copy = CopyPath(wanted[i]);
            pictures.push_back(!copy.empty() && resources_.HasPictureFile(copy) ? std::move(copy)
                                                                                : std::string(wanted[i]));
        }
        resources_.Preload(pictures);
        for (std::size_t i = first; i < end; ++i) Get(wanted[i]);
    }
}

CachedTexture TextureCache::Get(std::string_view path) {
    if (path.empty()) return {};
    if (const auto it = textures_.find(path); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.cached;
    }
    const CachedTexture made = Make(path);
    // A picture on its way is asked for again in the next frames rather than taken as missing.
    if (made.texture == nullptr && resources_.MayComeLater(path)) return made;
    return textures_.emplace(std::string(path), Entry{made, frame_}).first->second.cached;
}

}  // namespace felt
