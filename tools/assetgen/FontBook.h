// The three DejaVu faces the pictures are lettered with, loaded straight from the font files
// that the game ships (through FreeType, not the system's font configuration), so a picture's
// lettering does not depend on which fonts a machine has set up. Built once on first use and
// read-only after that, it is shared by all drawing threads.
#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>

namespace felt {

class FontBook {
  public:
    enum class Face { Sans, SansBold, SerifBold };

    static const FontBook& Get();
    // The folder holding the DejaVu files; the build copies the same files into the asset tree.
    static std::filesystem::path Folder();

    cairo_font_face_t* Of(Face face) const { return faces_[std::size_t(face)]; }

    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

  private:
    FontBook();
    cairo_font_face_t* Load(const char* file);

    void* library_ = nullptr;  // FT_Library, kept opaque so that FreeType stays out of this header
    std::array<cairo_font_face_t*, 3> faces_{};
};

}  // namespace felt
