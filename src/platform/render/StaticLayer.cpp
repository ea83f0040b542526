/*
 * Keeps a render target together with the keys of the sprites drawn into it. Holds compares those
 * keys with a new frame's; Begin and End bracket a redraw, and Copy puts the result on the current
 * target.
 */
#include "platform/render/StaticLayer.h"

#include <SDL.h>

#include <algorithm>

namespace felt {

StaticLayer::~StaticLayer() {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
}

std::size_t StaticLayer::Holds(std::span<const std::uint64_t> keys, int width, int height) const {
    // The kept keys must all open the frame's list: 5, 7 against 5, 7, 9 gives 2, against 5, 9
    // gives 0.
    if (keys_.empty() || width != width_ || height != height_ || keys.size() < keys_.size()) return 0;
    return std::equal(keys_.begin(), keys_.end(), keys.begin()) ? keys_.size() : 0;
}

bool StaticLayer::Begin(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Dropped first, so that Holds answers 0 until End, also when the texture cannot be made.
    keys_.clear();
    if (picture_ == nullptr || width != width_ || height != height_) {
        if (picture_ != nullptr) SDL_DestroyTexture(picture_);
        picture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width;
        height_ = height;
        if (picture_ == nullptr) return false;
        // Opaque everywhere: the clear colour is under everything.
        SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    }
    frame_ = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void StaticLayer::End(std::span<const std::uint64_t> keys) {
    keys_.assign(keys.begin(), keys.end());
    SDL_SetRenderTarget(renderer_, frame_);
    frame_ = nullptr;
}

void StaticLayer::Copy() const {
    if (picture_ != nullptr) SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

}  // namespace felt
