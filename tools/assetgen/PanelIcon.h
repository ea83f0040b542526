// The pictograms of the player board's buttons: two people for the player list, a clock with a
// turning-back arrow for the history, and three linked dots for sharing. Each is filled in the
// current source colour inside a square of `size` pixels centred on (cx, cy).
#pragma once

#include <cairo.h>

namespace felt {

class PanelIcon {
  public:
    static void People(cairo_t* cr, double cx, double cy, double size);
    static void History(cairo_t* cr, double cx, double cy, double size);
    static void Share(cairo_t* cr, double cx, double cy, double size);

  private:
    static void Person(cairo_t* cr, double cx, double cy, double size);
};

}  // namespace felt
