// The broadcasts of the table tools on a phone: a score's change told in this phone's history and
// language, and a roll of dice put on the phone's dice tray and told in its history.
#pragma once

#include "commands/CommandCode.h"

namespace felt {

class Reader;
class Scene;

class ToolBroadcasts {
  public:
    // False when `code` is no tool broadcast; arguments that do not read drop the broadcast.
    static bool Handle(Scene& scene, BroadcastCode code, Reader& args);

  private:
    static void ScoreHistory(Scene& scene, Reader& args);
    static void DiceRolled(Scene& scene, Reader& args);
};

}  // namespace felt
