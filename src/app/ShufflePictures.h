// The phone's picture swap for the deck's shuffle until the blur manager takes over the table's
// focus: deck cards show their "BlurCards/" pictures while the deck shuffles, and every card its
// "Cards/" pictures afterwards. It gives cards no blur of their own place.
#pragma once

#include "table/TableBlur.h"

namespace felt {

class Scene;

class ShufflePictures : public TableBlur {
  public:
    explicit ShufflePictures(Scene& scene) : scene_(scene) {}

    void FixCardBlur(Card&) override {}
    void SetShufflingSprites() override;
    void SetStaticSprites() override;

  private:
    Scene& scene_;
};

}  // namespace felt
