// The bottom of a frame kept as one picture: the clear colour and the first sprites of the drawing
// order while they look the same from frame to frame (the board and the cards at rest under
// whatever moves). A frame that starts with the same sprites starts with one plain copy of this
// picture instead of drawing them again. The sprites are told apart by their copy keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace felt {

class StaticLayer {
  public:
    StaticLayer(SDL_Renderer* renderer, std::uint32_t format) : renderer_(renderer), format_(format) {}
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;
    ~StaticLayer();

    // How many of the frame's first sprites (their keys in drawing order) the picture holds: 0
    // when it holds none, or others.
    std::size_t Holds(std::span<const std::uint64_t> keys, int width, int height) const;
    // Starts the picture anew: makes it the drawing target, filled with the clear colour. False
    // when SDL cannot.
    bool Begin(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Ends it, holding the sprites drawn into it since Begin; drawing goes back to the frame.
    void End(std::span<const std::uint64_t> keys);
    // Copies the picture onto the frame, the renderer's target.
    void Copy() const;
    void Forget() { keys_.clear(); }

  private:
    SDL_Renderer* renderer_;
    std::uint32_t format_;
    SDL_Texture* picture_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // the target to draw back to, between Begin and End
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint64_t> keys_;
};

}  // namespace felt
