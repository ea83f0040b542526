#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace felt {

Scene::Scene() {
    AddStep(StepPhase::TableObjects, [this](const FrameTime& frame) { world_.StepObjects(frame); });
}

Scene::~Scene() {
    // Objects go first, while the components they may reach for still exist; then the
    // components, newest first.
    world_.DestroyAll();
    steps_.clear();
    lookup_.clear();
    while (!owned_.empty()) owned_.pop_back();
}

void Scene::AddStep(StepPhase phase, StepFunction step) {
    assert(!stepping_ && "steps are registered while the scene is assembled, not during a frame");
    // Keep steps_ sorted by phase; a new step goes after the others of its phase.
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), phase,
                                     [](StepPhase p, const PhaseStep& s) { return p < s.phase; });
    steps_.insert(at, PhaseStep{phase, std::move(step)});
}

void Scene::Step(const FrameTime& frame) {
    time_ = frame;
    ++frames_;
    stepping_ = true;
    for (auto& s : steps_) s.step(time_);
    stepping_ = false;
}

}  // namespace felt
