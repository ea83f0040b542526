// The small vocabulary every painter shares on top of cairo: colours from hex codes, rounded
// rectangles, ellipses, stars, arrows and text centred on a point. Text is set in the DejaVu
// families that the game ships, so a picture and the game's own labels look alike.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"

namespace felt {

class Pen {
  public:
    enum class Font { Sans, SansBold, SerifBold };

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f,
                float(rgb & 0xff) / 255.0f, alpha};
    }
    static Color Mix(Color a, Color b, double t);
    static Color WithAlpha(Color c, double alpha);
    static void Use(cairo_t* cr, Color c);
    // A vertical gradient from `top` at y0 to `bottom` at y1 as the current source.
    static void UseVertical(cairo_t* cr, Color top, Color bottom, double y0, double y1);

    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
    // A filled arrow from (x0, y0) to (x1, y1): shaft of `width`, head about three widths long.
    static void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
    // An arrow along a circular arc (angles in radians, cairo's clockwise sense), head at `a1`.
    static void ArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width);

    // Adds the outline of `text`, its ink centred horizontally on cx and its capital height
    // centred on cy (so words with and without descenders sit on one line).
    static void TextPath(cairo_t* cr, std::string_view text, double cx, double cy, double size, Font font);
    static void Text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Font font);
    // Like Text, shrunk as needed to fit `maxWidth`.
    static void FittedText(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                           double maxWidth, Font font);
    static double TextWidth(cairo_t* cr, std::string_view text, double size, Font font);

  private:
    static void SelectFont(cairo_t* cr, double size, Font font);
};

}  // namespace felt
