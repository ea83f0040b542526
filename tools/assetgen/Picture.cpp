/*
 * Owns a cairo image surface together with a drawing context on it and frees both through Release.
 * Ownership can be moved, which leaves the source without either, so it may then only be destroyed
 * or assigned to. Drawing goes through the context; code that works on the bytes calls Flush
 * before and MarkDirty after writing.
 */
#include "Picture.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace felt {

Picture::Picture(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports failure through a status, not a null pointer. Release is called by hand
    // because no destructor runs when a constructor throws.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        Release();
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
}

Picture::~Picture() {
    Release();
}

Picture::Picture(Picture&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    // Without this test, assigning a picture to itself would free its own surface.
    if (this != &other) {
        Release();
        width_ = other.width_;
        height_ = other.height_;
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
    }
    return *this;
}

void Picture::Release() {
    if (cr_ != nullptr) cairo_destroy(cr_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

std::uint8_t* Picture::Pixels() {
    return cairo_image_surface_get_data(surface_);
}

// Rows may be padded, so step by this and not by four times the width.
int Picture::Stride() const {
    return cairo_image_surface_get_stride(surface_);
}

void Picture::Flush() {
    cairo_surface_flush(surface_);
}

void Picture::MarkDirty() {
    cairo_surface_mark_dirty(surface_);
}

Picture Picture::Scaled(double factor) const {
    Picture copy(int(std::lround(width_ * factor)), int(std::lround(height_ * factor)));
    cairo_surface_flush(surface_);
    cairo_t* cr = copy.Context();
    cairo_save(cr);
    // Uses the rounded size, not the factor: 101 pixels at 0.5 become 51, and 51/101 makes the
    // image fill the last column too.
    cairo_scale(cr, double(copy.width_) / width_, double(copy.height_) / height_);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    return copy;
}

void Picture::Save(const std::filesystem::path& file) {
    // Creates missing folders first, as cairo does not.
    std::filesystem::create_directories(file.parent_path());
    Flush();
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace felt
