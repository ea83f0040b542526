// What a frame draws over its sprites (a phone's interface canvases): pictures in a fixed order,
// each told apart from its look in the last frame by a key, so that the frame drawer can keep
// the unchanged ones in the kept bottom of its frames with the sprites under them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace felt {

class Renderer;

class FrameOverlay {
  public:
    virtual ~FrameOverlay() = default;

    virtual std::size_t Count() const = 0;
    // Equal from frame to frame while picture `index` looks the same.
    virtual std::uint64_t Key(std::size_t index) const = 0;
    // Draws picture `index` onto the renderer's frame.
    virtual void Draw(Renderer& renderer, std::size_t index) const = 0;
};

}  // namespace felt
