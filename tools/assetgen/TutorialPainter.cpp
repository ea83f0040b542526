/*
 * Checks the page number, paints the background, then passes the same cairo context to the lobby
 * or table code, split at LobbyPages::LAST; the background comes first because it covers the whole
 * picture.
 */
#include "TutorialPainter.h"

#include <stdexcept>
#include <string>

#include "LobbyPages.h"
#include "TablePages.h"
#include "TutorialProps.h"

namespace felt {

Picture TutorialPainter::Paint(int page) {
    if (page < 1 || page > PAGES) throw std::out_of_range("no tutorial page " + std::to_string(page));
    Picture picture(TutorialProps::WIDTH, TutorialProps::HEIGHT);
    cairo_t* cr = picture.Context();
    TutorialProps::Background(cr);
    if (page <= LobbyPages::LAST) {
        LobbyPages::Draw(cr, page);
    } else {
        TablePages::Draw(cr, page);
    }
    return picture;
}

}  // namespace felt
