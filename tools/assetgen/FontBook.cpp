/*
 * Opens FreeType, wraps each font file in a Cairo font face and hands the faces out through one
 * shared instance, built on the first call of Get. User data ties each FreeType face to its Cairo
 * face, so teardown has to run from the Cairo faces to the library.
 */
#include "FontBook.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace felt {

namespace {

// Only the address matters: Cairo tells user-data entries apart by the key's pointer.
const cairo_user_data_key_t FACE_KEY{};

void DoneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

}  // namespace

const FontBook& FontBook::Get() {
    static const FontBook book;
    return book;
}

std::filesystem::path FontBook::Folder() {
    return FELT_FONT_DIR;
}

FontBook::FontBook() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    library_ = library;
    // Load reads library_, so this comes after it is set. The order must match the Face enum,
    // whose values index the array.
    faces_ = {Load("DejaVuSans.ttf"), Load("DejaVuSans-Bold.ttf"), Load("DejaVuSerif-Bold.ttf")};
}

FontBook::~FontBook() {
    for (cairo_font_face_t* face : faces_) {
        if (face != nullptr) cairo_font_face_destroy(face);
    }
    // Cairo's font caches hold the last references; emptying them frees each FreeType face
    // through its user-data callback before the library goes.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

cairo_font_face_t* FontBook::Load(const char* file) {
    const std::string path = (Folder() / file).string();
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot read the font " + path);
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(cairoFace, &FACE_KEY, face, DoneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        // The callback was not attached, so the FreeType face must be freed by hand, after the
        // Cairo face that uses it.
        FT_Done_Face(face);
        throw std::runtime_error("cannot use the font " + path);
    }
    return cairoFace;
}

}  // namespace felt
