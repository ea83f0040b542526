// One named sound of the table: the clip it plays and the source that plays it. A name has one
// source, so a second request for it restarts that source rather than adding a voice.
#pragma once

#include <string>

#include "platform/audio/AudioDevice.h"

namespace felt {

struct Sound {
    std::string name;
    AudioDevice::ClipHandle clip;
    AudioDevice::SourceHandle source;
};

}  // namespace felt
