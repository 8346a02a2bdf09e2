#pragma once
// A pen on a Cairo surface, for the darkness calendar: colours, rectangles, text, the moon's
// phase disc and a star, and the surfaces drawn on (a PNG, SVG or PDF file's bytes, or an RGB
// image). Cairo is loaded when the first pen is made.
#include <functional>
#include <string>
#include <string_view>

#include "gfx/png_image.h"

struct LibCairo;
typedef struct _cairo cairo_t;

struct Pen {
  const LibCairo* cairo = nullptr;
  cairo_t* context = nullptr;
};

struct PenColour {
  double red = 0;  // [0, 1]
  double green = 0;
  double blue = 0;
};

enum class TextWeight { normal, bold };
enum class PenTarget { png, svg, pdf };

void set_colour(Pen& pen, PenColour colour, double opacity = 1);
void fill_rectangle(Pen& pen, double x, double y, double width, double height);
// Text in the sans-serif face, size in pixels, from its left end on the baseline.
void draw_text(Pen& pen, std::string_view text, double x, double baseline, double size,
               TextWeight weight);
void draw_centred_text(Pen& pen, std::string_view text, double x_centre, double baseline,
                       double size);
void draw_right_aligned_text(Pen& pen, std::string_view text, double x_right, double baseline,
                             double size);
// Text reading upwards, centred on (x, y_centre); nothing when it is longer than max_length.
void draw_vertical_text(Pen& pen, std::string_view text, double x, double y_centre,
                        double size, double max_length);
double text_width(Pen& pen, std::string_view text, double size, TextWeight weight);
// The moon's disc as seen: the lit part, fraction [0, 1] of the disc, on the right while it
// waxes and on the left while it wanes (as seen from the northern hemisphere), the rest dark.
void draw_phase_disc(Pen& pen, double x, double y, double radius, double fraction, bool waxing);
// A five-pointed star of that outer radius, filled in the current colour.
void draw_star(Pen& pen, double x, double y, double radius);

// The file's bytes of a picture of width by height pixels drawn by draw; empty with the error
// when Cairo cannot be loaded or fails.
std::string pen_output(PenTarget target, int width, int height,
                       const std::function<void(Pen&)>& draw, std::string& error);
// The picture as an RGB image; 0 by 0 with the error when Cairo cannot be loaded or fails.
RgbImage pen_image(int width, int height, const std::function<void(Pen&)>& draw,
                   std::string& error);
