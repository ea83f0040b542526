// The contacts of one trigger box with the other boxes, from frame to frame: each Update reports
// the boxes it has begun to overlap and those it has stopped overlapping (also those that are gone).
// Boxes are remembered by their object's id and kind label, never by pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ColliderBody.h"

namespace felt {

class TriggerContacts {
  public:
    using Contact = std::function<void(std::uint32_t objectId, std::string_view tag)>;

    // Compares this frame's overlaps of `trigger` with the last frame's. Ended contacts are
    // reported before begun ones. A disabled trigger touches nothing.
    void Update(const ColliderBody& trigger, std::span<const ColliderBody> others, const Contact& onEnter,
                const Contact& onExit);
    // Ends every contact, as when the trigger is switched off.
    void Clear(const Contact& onExit);
    bool IsTouching(std::uint32_t objectId) const;

  private:
    struct Touching {
        std::uint32_t objectId;
        std::string tag;
        bool operator==(const Touching&) const = default;
    };

    std::vector<Touching> touching_;
};

}  // namespace felt
