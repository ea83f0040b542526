// One phone: its time, its networked objects and its single components, stepped in the fixed
// frame order of StepPhase. The game's "find the one X of the scene" look-ups are Get<X>() on the
// scene that runs, so that many phones can live in one process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/net/World.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/StepPhase.h"

namespace felt {

class Scene {
public:
    using StepFunction = std::function<void(const FrameTime&)>;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    World& GetWorld() { return world_; }
    const World& GetWorld() const { return world_; }
    const FrameTime& Time() const { return time_; }
    // Frames stepped so far; tells per-frame caches that a new frame began.
    std::uint64_t FrameCount() const { return frames_; }

    // Makes a single component that the scene owns, found afterwards by Get<T>().
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& component = *owned;
        owned_.push_back(std::move(owned));
        Provide<T>(component);
        return component;
    }
    // Makes `instance` the one T of the scene (also used to expose a component by an interface).
    template <typename T>
    void Provide(T& instance) {
        lookup_[std::type_index(typeid(T))] = &instance;
    }
    template <typename T>
    T* Get() const {
        const auto it = lookup_.find(std::type_index(typeid(T)));
        return it == lookup_.end() ? nullptr : static_cast<T*>(it->second);
    }

    void AddStep(StepPhase phase, StepFunction step);
    // One frame, in the order of StepPhase.
    void Step(const FrameTime& frame);

private:
    struct PhaseStep {
        StepPhase phase;
        StepFunction step;
    };

    FrameTime time_;
    std::uint64_t frames_ = 0;
    World world_;
    std::vector<std::shared_ptr<void>> owned_;
    std::unordered_map<std::type_index, void*> lookup_;
    std::vector<PhaseStep> steps_;
    bool stepping_ = false;
};

}  // namespace felt
