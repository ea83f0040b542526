// The camera rig of a phone that watches a room. A player's camera rides on his own hand, which
// glides where he pans and zooms; a watcher has no hand, so this gives him one of his own that
// is no part of the table: never spawned, never sent, holding no card. It stands while the phone
// watches a game and goes once the phone sits down, when the new hand takes the camera.
#pragma once

#include <memory>

#include "platform/scene/FrameTime.h"

namespace felt {

class Hand;
class Scene;

class WatcherCamera {
  public:
    explicit WatcherCamera(Scene& scene);
    ~WatcherCamera();
    WatcherCamera(const WatcherCamera&) = delete;
    WatcherCamera& operator=(const WatcherCamera&) = delete;

    void Step(const FrameTime& frame);
    // The rig while the phone watches a game; none otherwise.
    Hand* Rig() const { return rig_.get(); }
    // Whether this phone watches a game, without a seat.
    bool Watching() const;

  private:
    Scene& scene_;
    std::unique_ptr<Hand> rig_;
};

}  // namespace felt
