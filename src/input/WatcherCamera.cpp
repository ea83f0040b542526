/*
 * Makes, steps and drops a private Hand as watching begins and ends, asking Watching() anew on
 * each Step.
 */
#include "input/WatcherCamera.h"

#include "platform/net/NetworkSession.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

WatcherCamera::WatcherCamera(Scene& scene) : scene_(scene) {}

// Defined here, where Hand is complete, since unique_ptr cannot destroy a type that is only
// declared.
WatcherCamera::~WatcherCamera() = default;

bool WatcherCamera::Watching() const {
    const NetworkSession* session = scene_.Get<NetworkSession>();
    SceneManager* registry = scene_.Get<SceneManager>();
    return session != nullptr && registry != nullptr && session->IsWatching() && registry->LocalHand() == nullptr &&
           registry->GetBoard() != nullptr;
}

void WatcherCamera::Step(const FrameTime& frame) {
    if (!Watching()) {
        rig_.reset();  // the camera leaves with it; a seated hand takes it on its start
        return;
    }
    if (!rig_) {
        rig_ = std::make_unique<Hand>(scene_);
        NetworkIdentity identity;
        // Nothing spawns this hand, so its identity is set by hand, before OnStart can read it.
        identity.isLocalPlayer = true;
        rig_->SetIdentity(identity);
        rig_->OnStart();
        rig_->MarkStarted();
    }
    rig_->Step(frame);
}

}  // namespace felt
