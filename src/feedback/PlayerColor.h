// This phone's player's colour, as the feedback pictures are tinted: the colour his hand has at
// the table (the host may have given him another than he chose, which was taken), or the one he
// chose before the table says; the colour name turned into its HTML code by the message table
// and parsed. White when the name has no code.
#pragma once

#include "platform/math/Color.h"

namespace felt {

class Scene;

struct PlayerColor {
    static Color Of(const Scene& scene);
};

}  // namespace felt
