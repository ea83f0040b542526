// Hands an address (a store page, a web page) to the system to open, outside the game, and says
// whether the system has an app store to take a store address (a phone does, a desktop does not).
// Tests and headless phones keep a `RecordedLinks`, which opens nothing and remembers what it was
// asked.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void Open(std::string_view address) = 0;
    virtual bool OpensStorePages() const = 0;
};

}  // namespace felt
