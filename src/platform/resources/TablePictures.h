// Plain shapes that the table draws without a picture file: the soft drop shadow under a card
// ("Table/CardShadow") and the outline of the held-card marker ("Table/CardOutline"), both white
// in card proportions so that a sprite's colour tints them. A file of the same path in the assets
// replaces them.
#pragma once

#include <string_view>

struct SDL_Surface;

namespace felt {

class TablePictures {
  public:
    static constexpr std::string_view kCardShadow = "Table/CardShadow";
    static constexpr std::string_view kCardOutline = "Table/CardOutline";

    // A new RGBA surface for one of the paths above (the caller frees it), or none.
    static SDL_Surface* Make(std::string_view path);

  private:
    // Signed distance from a pixel to a rounded rectangle centred in a w x h picture.
    static float RoundedRectDistance(float x, float y, float w, float h, float inset, float radius);
    static SDL_Surface* Paint(int w, int h, float (*alpha)(float distance));
};

}  // namespace felt
