// A picture in memory that the painters draw into with cairo and that is saved as a PNG.
// It owns a premultiplied ARGB32 surface and one drawing context on it; both are cairo handles,
// so a picture moves but never copies.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace felt {

class Picture {
  public:
    Picture(int width, int height);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    cairo_t* Context() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Raw pixels for filters: rows of premultiplied ARGB32, Stride() bytes apart. Call Flush()
    // before reading what cairo drew and MarkDirty() after writing.
    std::uint8_t* Pixels();
    int Stride() const;
    void Flush();
    void MarkDirty();

    // A copy `factor` times as large, filtered (a box filter when shrinking), so that a smaller
    // copy does not flicker when it is drawn at its own size.
    Picture Scaled(double factor) const;

    // Writes the picture as a PNG, creating the missing folders; throws when the file cannot be written.
    void Save(const std::filesystem::path& file);

  private:
    void Release();

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace felt
