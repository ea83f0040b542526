// Tutorial pictures of the first pages, about getting to a table: one local network, hosting a
// room, joining a room, and a game without set rules.
#pragma once

#include <cairo.h>

namespace felt {

class LobbyPages {
  public:
    static constexpr int LAST = 4;
    static void Draw(cairo_t* cr, int page);

  private:
    static void OneNetwork(cairo_t* cr);
    static void HostRoom(cairo_t* cr);
    static void JoinRoom(cairo_t* cr);
    static void NoRules(cairo_t* cr);
    // An upright phone with a card on its felt screen.
    static void SmallPhone(cairo_t* cr, double cx, double cy, int suit);
    static void RoomEntry(cairo_t* cr, double x, double y, double w, bool highlighted);
};

}  // namespace felt
