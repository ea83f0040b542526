/*
 * Hands addresses to SDL and tells phones from other systems by SDL's platform name.
 */
#include "platform/ui/SystemLinkOpener.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace felt {

void SystemLinkOpener::Open(std::string_view address) {
    // SDL needs a terminated string, which a string_view does not promise.
    const std::string text(address);
    if (SDL_OpenURL(text.c_str()) != 0) std::fprintf(stderr, "felt: cannot open %s (%s)\n", text.c_str(), SDL_GetError());
}

bool SystemLinkOpener::OpensStorePages() const {
    const std::string platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

}  // namespace felt
