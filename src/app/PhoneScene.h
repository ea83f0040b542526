// Assembles one phone: its scene with the scene registry, the finger records and the templates
// of the table objects. The game, the tools and the multi-phone tests all build phones this way.
#pragma once

#include <memory>

#include "platform/scene/Scene.h"

namespace felt {

class SceneManager;
class TouchManager;

class PhoneScene {
public:
    PhoneScene();
    PhoneScene(const PhoneScene&) = delete;
    PhoneScene& operator=(const PhoneScene&) = delete;

    Scene& GetScene() { return *scene_; }
    World& GetWorld() { return scene_->GetWorld(); }
    SceneManager& Manager() { return *manager_; }
    TouchManager& Touch() { return *touch_; }

    void Step(const FrameTime& frame) { scene_->Step(frame); }

private:
    void RegisterTemplates();

    std::unique_ptr<Scene> scene_;
    SceneManager* manager_;
    TouchManager* touch_;
};

}  // namespace felt
