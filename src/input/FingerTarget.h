// What lies under a finger: the table object hit by the ray through the screen point that is
// drawn on top (the first hit wins among equals), read as a kind ("card", "board", "deck", or
// another label with id 0) and a network object id, unless a player's name on the player board
// lies over the point, which makes it "hand" with that player's hand id. Also the world point hit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/ColliderBody.h"

namespace felt {

class Camera;
class PlayerBoardFace;
class Scene;

struct FingerTarget {
    static constexpr const char* kHandKind = "hand";

    std::string kind;
    std::uint32_t id = 0;
    Vec2 point;  // world x and y of the hit

    // None when the ray hits no collider at all.
    static std::optional<FingerTarget> Resolve(Scene& scene, Vec2 screen);
    static std::optional<FingerTarget> Resolve(const Camera& camera, std::span<const ColliderBody> bodies,
                                               const PlayerBoardFace* playerBoard, Vec2 screen);
};

}  // namespace felt
