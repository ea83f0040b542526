// The link opener of a shown window: the address goes to the system's handler through SDL (a
// browser, or the store app on a phone). Only addresses the game itself holds are opened; a failure
// is one log line and the game goes on.
#pragma once

#include "platform/services/LinkOpener.h"

namespace felt {

class SystemLinkOpener : public LinkOpener {
  public:
    void Open(std::string_view address) override;
    // Only the phone systems have a store app that takes a store address.
    bool OpensStorePages() const override;
};

}  // namespace felt
