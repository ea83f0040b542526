// Assembles one phone: its scene with the scene registry, the finger records, the templates of
// the table objects and the network session, stepped in the scene's frame order. The game, the
// tools and the multi-phone tests all build phones this way.
#pragma once

#include <memory>

#include "platform/net/NetLimits.h"
#include "platform/scene/Scene.h"

namespace felt {

class NetworkSession;
class SceneManager;
class TouchManager;

class PhoneScene {
public:
    explicit PhoneScene(NetLimits limits = {});
    PhoneScene(const PhoneScene&) = delete;
    PhoneScene& operator=(const PhoneScene&) = delete;
    ~PhoneScene();

    Scene& GetScene() { return *scene_; }
    World& GetWorld() { return scene_->GetWorld(); }
    SceneManager& Manager() { return *manager_; }
    TouchManager& Touch() { return *touch_; }
    NetworkSession& Session() { return *session_; }

    void Step(const FrameTime& frame) { scene_->Step(frame); }

private:
    void RegisterTemplates();
    void RegisterNetworkSteps();

    std::unique_ptr<Scene> scene_;
    SceneManager* manager_;
    TouchManager* touch_;
    NetworkSession* session_;
};

}  // namespace felt
