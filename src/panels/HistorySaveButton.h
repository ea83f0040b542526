// "Save the history" under the history panel, on a desktop (where a mouse drives the phone): it
// appends the phone's record of the game (HistoryRecord) to a file named after the room and the
// day in the player's data folder, and says on the message strip where it went.
#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/FrameTime.h"

namespace felt {

class PlayerBoard;
class RectTransform;
class Scene;
class Text;

class HistorySaveButton {
  public:
    HistorySaveButton(Scene& scene, PlayerBoard& board);

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);
    bool IsShown() const;
    // What a click on it does; `folder` is where the file goes.
    void Save(const std::filesystem::path& folder);
    // The room's name as this phone knows it: the one it hosts, else the host's address.
    std::string RoomName() const;

  private:
    std::string Language() const;

    Scene& scene_;
    RectTransform* rect_ = nullptr;
    RectTransform* textView_ = nullptr;
    Text* label_ = nullptr;
};

}  // namespace felt
