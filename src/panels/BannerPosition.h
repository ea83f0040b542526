// What the message strip needs of the advertising banner: the banner moves to the top of the
// screen while a message is shown at the bottom, and back when it ends. The ad component provides
// itself under this interface; without one, the strip moves nothing.
#pragma once

namespace felt {

class BannerPosition {
  public:
    virtual ~BannerPosition() = default;
    virtual void MoveBannerToTop() = 0;
    virtual void MoveBannerToBottom() = 0;
};

}  // namespace felt
