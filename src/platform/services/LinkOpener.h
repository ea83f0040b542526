// Hands an address (a store page, a web page) to the system to open, outside the game. Tests and
// headless phones keep a `RecordedLinks`, which opens nothing and remembers what it was asked.
#pragma once

#include <string>
#include <string_view>

namespace felt {

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void Open(std::string_view address) = 0;
};

}  // namespace felt
