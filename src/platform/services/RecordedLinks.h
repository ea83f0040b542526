// The link opener of tests and headless phones: nothing leaves the program, and every address it
// was asked to open is kept in order, so a test can see what a button asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/services/LinkOpener.h"

namespace felt {

class RecordedLinks : public LinkOpener {
  public:
    void Open(std::string_view address) override { opened.emplace_back(address); }
    bool OpensStorePages() const override { return storePages; }

    std::vector<std::string> opened;
    // Whether it stands for a phone with an app store; a desktop by default.
    bool storePages = false;
};

}  // namespace felt
