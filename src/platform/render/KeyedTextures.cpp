/*
 * Makes each slot's texture on first request and hands the same one out until its key has gone
 * unused for long enough. Get stamps the key with the sweep count, and Sweep compares that stamp
 * with its own.
 */
#include "platform/render/KeyedTextures.h"

#include <SDL.h>

namespace felt {

KeyedTextures::~KeyedTextures() {
    for (auto& [key, entry] : entries_) Free(entry);
}

void KeyedTextures::Free(Entry& entry) {
    for (Slot& slot : entry.slots)
        if (slot.texture != nullptr) SDL_DestroyTexture(slot.texture);
    entry.slots.clear();
}

SDL_Texture* KeyedTextures::Get(const std::string& key, std::size_t slot,
                                const std::function<SDL_Surface*()>& make) {
    Entry& entry = entries_[key];
    entry.lastUse = sweeps_;
    if (slot >= entry.slots.size()) entry.slots.resize(slot + 1);
    Slot& s = entry.slots[slot];
    if (!s.made) {
        // Set before the attempt, so an empty or failed picture is remembered and not made again
        // while the key lives.
        s.made = true;
        if (SDL_Surface* picture = make()) {
            s.texture = SDL_CreateTextureFromSurface(renderer_, picture);
            SDL_FreeSurface(picture);
            if (s.texture != nullptr) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return s.texture;
}

void KeyedTextures::Sweep() {
    ++sweeps_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A key last used at count 10 survives count 130 and goes at 131.
        if (sweeps_ - it->second.lastUse > kKeptSweeps) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace felt
