// The second camera of a phone, switched on whenever part of the table is out of focus: while it
// is on (and post-processing is enabled) the background layer is drawn blurred behind the sharp
// foreground layer. A camera of its own type, so that a scene finds it apart from the main one.
#pragma once

#include "platform/scene/Camera.h"

namespace felt {

class SecondaryCamera : public Camera {
  public:
    SecondaryCamera() { enabled = false; }
};

}  // namespace felt
