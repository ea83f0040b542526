/*
 * Polls the live source even when the script's frame replaces it, and carries over only its quit
 * request.
 */
#include "platform/input/OverlaidInputSource.h"

namespace felt {

InputFrame OverlaidInputSource::Collect(float deltaTime) {
    InputFrame live = live_.Collect(deltaTime);
    if (script_ == nullptr) return live;
    InputFrame frame = script_->Collect(deltaTime);
    frame.quitRequested = frame.quitRequested || live.quitRequested;
    return frame;
}

}  // namespace felt
