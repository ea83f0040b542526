// The colour this phone's player chose, as the feedback pictures are tinted: the registry's
// colour name turned into its HTML code by the message table and parsed. White when the name
// has no code.
#pragma once

#include "platform/math/Color.h"

namespace felt {

class Scene;

struct PlayerColor {
    static Color Of(const Scene& scene);
};

}  // namespace felt
