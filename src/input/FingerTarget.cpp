/*
 * Turns a screen point into the object a finger means. The scene overload gathers the camera, the
 * table's colliders and the optional player board, then passes them to the second overload, which
 * takes its inputs as arguments and needs no scene. Callers must test the result, since a missing
 * camera gives none too.
 */
#include "input/FingerTarget.h"

#include <vector>

#include "input/PlayerBoardFace.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Physics2D.h"
#include "platform/scene/Scene.h"
#include "table/TableView.h"

namespace felt {

std::optional<FingerTarget> FingerTarget::Resolve(Scene& scene, Vec2 screen) {
    const Camera* camera = scene.Get<Camera>();
    if (camera == nullptr) return std::nullopt;
    std::vector<ColliderBody> bodies;
    TableView::CollectColliders(scene.GetWorld(), bodies);
    return Resolve(*camera, bodies, scene.Get<PlayerBoardFace>(), screen);
}

std::optional<FingerTarget> FingerTarget::Resolve(const Camera& camera, std::span<const ColliderBody> bodies,
                                                  const PlayerBoardFace* playerBoard, Vec2 screen) {
    const auto hits = Physics2D::GetRayIntersectionAll(camera.ScreenPointToRay(screen), bodies);
    if (hits.empty()) return std::nullopt;
    // The strict comparison keeps the earlier hit on a tie: sorting orders 3, 7, 7 choose the
    // second hit.
    const RaycastHit2D* chosen = &hits.front();
    for (const RaycastHit2D& hit : hits)
        if (hit.sortingOrder > chosen->sortingOrder) chosen = &hit;
    FingerTarget target;
    target.kind = std::string(chosen->tag);
    const bool known = target.kind == TableView::kCardTag || target.kind == TableView::kBoardTag ||
                       target.kind == TableView::kDeckTag;
    target.id = known ? chosen->objectId : 0;
    target.point = {chosen->point.x, chosen->point.y};
    if (playerBoard != nullptr) {
        // Asked after a collider was hit; kind and id change together, while point stays the table
        // hit.
        if (const auto player = playerBoard->PlayerIdAt(screen)) {
            target.kind = kHandKind;
            target.id = *player;
        }
    }
    return target;
}

}  // namespace felt
