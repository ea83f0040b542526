// Textures that a drawing surface makes from pictures drawn at run time (the lines of a label),
// kept under a key with numbered slots (one per line) so that an unchanged label is not drawn
// again. A slot's picture is made the first time it is asked for; keys not asked for during the
// last kKeptSweeps sweeps are let go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace felt {

class KeyedTextures {
  public:
    static constexpr std::uint64_t kKeptSweeps = 120;

    explicit KeyedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    KeyedTextures(const KeyedTextures&) = delete;
    KeyedTextures& operator=(const KeyedTextures&) = delete;
    ~KeyedTextures();

    // The texture in `slot` under `key`; `make` gives its picture (freed here) the first time,
    // or none for an empty slot.
    SDL_Texture* Get(const std::string& key, std::size_t slot, const std::function<SDL_Surface*()>& make);
    void Sweep();
    std::size_t KeyCount() const { return entries_.size(); }

  private:
    struct Slot {
        SDL_Texture* texture = nullptr;
        bool made = false;
    };
    struct Entry {
        std::vector<Slot> slots;
        std::uint64_t lastUse = 0;
    };
    static void Free(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t sweeps_ = 0;
};

}  // namespace felt
