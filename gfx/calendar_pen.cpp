/*
 * Draws through the Cairo functions that a Pen points to, and turns a caller's drawing callback
 * into a file's bytes or an RGB image. pen_output and pen_image load Cairo, create a surface, let
 * draw_on run the callback with a Pen made for that call, then collect the result and destroy the
 * surface. The colour stays set on the context between calls, so rectangles, stars and text use
 * the one set last, while the text functions select their font each time.
 */
#include "gfx/calendar_pen.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "gfx/cairo_library.h"

namespace {

constexpr double pi = std::numbers::pi;

const LibCairo& cairo_of(const Pen& pen) { return *pen.cairo; }

void use_font(Pen& pen, double size, TextWeight weight) {
  const LibCairo& c = cairo_of(pen);
  c.select_font_face.call(pen.context, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                          weight == TextWeight::bold ? CAIRO_FONT_WEIGHT_BOLD
                                                     : CAIRO_FONT_WEIGHT_NORMAL);
  c.set_font_size.call(pen.context, size);
}

// Cairo's stream callback: closure is the std::string given when the stream was set up, and it
// must outlive the surface's last write.
cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// For SVG and PDF, Cairo keeps the address of bytes and writes there until the surface is
// finished. A PNG starts as a plain image and is encoded later by pen_output.
cairo_surface_t* surface_for(const LibCairo& c, PenTarget target, int width, int height,
                             std::string& bytes) {
  switch (target) {
    case PenTarget::svg:
      return c.svg_surface_create_for_stream.call(append_bytes, &bytes, width, height);
    case PenTarget::pdf:
      return c.pdf_surface_create_for_stream.call(append_bytes, &bytes, width, height);
    case PenTarget::png:
      break;
  }
  return c.image_surface_create.call(CAIRO_FORMAT_RGB24, width, height);
}

// Draws on the surface; the error of Cairo's status, empty when all went well.
std::string draw_on(const LibCairo& c, cairo_surface_t* surface,
                    const std::function<void(Pen&)>& draw) {
  if (c.surface_status.call(surface) != CAIRO_STATUS_SUCCESS)
    return "Cairo could not make the picture";
  Pen pen{&c, c.create.call(surface)};
  draw(pen);
  // A Cairo context keeps its first error and ignores later drawing, so one check after the
  // callback covers its calls; it must come before the context is destroyed.
  const bool drawn = c.status.call(pen.context) == CAIRO_STATUS_SUCCESS;
  c.destroy.call(pen.context);
  return drawn ? "" : "Cairo could not draw the picture";
}

const LibCairo* loaded_cairo(std::string& error) {
  const LoadedFunctions<LibCairo>& loaded = libcairo();
  if (!loaded.functions) error = loaded.error;
  return loaded.functions ? &*loaded.functions : nullptr;
}

}  // namespace

void set_colour(Pen& pen, PenColour colour, double opacity) {
  cairo_of(pen).set_source_rgba.call(pen.context, colour.red, colour.green, colour.blue, opacity);
}

void fill_rectangle(Pen& pen, double x, double y, double width, double height) {
  cairo_of(pen).rectangle.call(pen.context, x, y, width, height);
  cairo_of(pen).fill.call(pen.context);
}

double text_width(Pen& pen, std::string_view text, double size, TextWeight weight) {
  use_font(pen, size, weight);
  // A string_view need not end in a zero byte, which Cairo's text calls rely on.
  const std::string copy(text);
  cairo_text_extents_t extents{};
  cairo_of(pen).text_extents.call(pen.context, copy.c_str(), &extents);
  // The advance, unlike the width of the ink, counts trailing blanks too, so it tells where
  // following text would start.
  return extents.x_advance;
}

void draw_text(Pen& pen, std::string_view text, double x, double baseline, double size,
               TextWeight weight) {
  use_font(pen, size, weight);
  const std::string copy(text);
  cairo_of(pen).move_to.call(pen.context, x, baseline);
  cairo_of(pen).show_text.call(pen.context, copy.c_str());
}

void draw_centred_text(Pen& pen, std::string_view text, double x_centre, double baseline,
                       double size) {
  const double width = text_width(pen, text, size, TextWeight::normal);
  draw_text(pen, text, x_centre - width / 2, baseline, size, TextWeight::normal);
}

void draw_right_aligned_text(Pen& pen, std::string_view text, double x_right, double baseline,
                             double size) {
  const double width = text_width(pen, text, size, TextWeight::normal);
  draw_text(pen, text, x_right - width, baseline, size, TextWeight::normal);
}

void draw_vertical_text(Pen& pen, std::string_view text, double x, double y_centre,
                        double size, double max_length) {
  const double width = text_width(pen, text, size, TextWeight::bold);
  if (width > max_length) return;
  const LibCairo& c = cairo_of(pen);
  c.save.call(pen.context);
  c.translate.call(pen.context, x, y_centre);
  // After the quarter turn the text's x axis points up the page, so starting at -width / 2 centres
  // it: width 80 at y_centre 200 runs from 240 up to 160.
  c.rotate.call(pen.context, -pi / 2);
  draw_text(pen, text, -width / 2, 0, size, TextWeight::bold);
  c.restore.call(pen.context);
}

// The lit part is bounded by the limb on the lit side and by the terminator, a half ellipse
// whose half-width is |1 - 2 fraction| of the radius: on the lit side before half moon, on
// the dark side after it.
void draw_phase_disc(Pen& pen, double x, double y, double radius, double fraction, bool waxing) {
  const LibCairo& c = cairo_of(pen);
  c.set_source_rgba.call(pen.context, 0.22, 0.22, 0.25, 1);
  c.arc.call(pen.context, x, y, radius, 0, 2 * pi);
  c.fill.call(pen.context);
  if (fraction <= 0.005) return;
  c.save.call(pen.context);
  c.translate.call(pen.context, x, y);
  // The path is built with the lit side on the right; a waning moon is the same path mirrored.
  if (!waxing) c.scale.call(pen.context, -1, 1);
  c.new_path.call(pen.context);
  c.arc.call(pen.context, 0, 0, radius, -pi / 2, pi / 2);
  const double terminator = 1 - 2 * std::min(fraction, 1.0);
  // Near half moon the scale below would be almost 0, and a zero scale puts the context into an
  // error state, so a straight edge closes the path instead.
  if (std::abs(terminator) < 1e-3) {
    c.close_path.call(pen.context);
  } else {
    // The sign picks the side: fraction 0.25 gives 0.5, which cuts the lit half back to a
    // crescent, and 0.75 gives -0.5, which bulges into the dark half.
    c.scale.call(pen.context, terminator, 1);
    c.arc_negative.call(pen.context, 0, 0, radius, pi / 2, -pi / 2);
  }
  // Cairo has already transformed the path's points, so undoing the mirror and the scale before
  // filling leaves the shape as built.
  c.restore.call(pen.context);
  c.set_source_rgba.call(pen.context, 1, 0.93, 0.62, 1);
  c.fill.call(pen.context);
}

void draw_star(Pen& pen, double x, double y, double radius) {
  const LibCairo& c = cairo_of(pen);
  c.new_path.call(pen.context);
  for (int point = 0; point < 10; ++point) {
    // Ten corners 36 degrees apart, the first straight up since y grows downwards; even ones lie
    // on the outer radius, odd ones at 0.45 of it.
    const double angle = -pi / 2 + point * pi / 5;
    const double r = point % 2 == 0 ? radius : radius * 0.45;
    c.line_to.call(pen.context, x + r * std::cos(angle), y + r * std::sin(angle));
  }
  c.close_path.call(pen.context);
  c.fill.call(pen.context);
}

std::string pen_output(PenTarget target, int width, int height,
                       const std::function<void(Pen&)>& draw, std::string& error) {
  const LibCairo* c = loaded_cairo(error);
  if (c == nullptr) return {};
  std::string bytes;
  cairo_surface_t* surface = surface_for(*c, target, width, height, bytes);
  error = draw_on(*c, surface, draw);
  if (error.empty() && target == PenTarget::png &&
      c->surface_write_to_png_stream.call(surface, append_bytes, &bytes) != CAIRO_STATUS_SUCCESS)
    error = "Cairo could not write the PNG";
  // Finishing makes SVG and PDF surfaces write what they still hold into bytes, so it precedes
  // both the last status check and the return.
  c->surface_finish.call(surface);
  if (error.empty() && c->surface_status.call(surface) != CAIRO_STATUS_SUCCESS)
    error = "Cairo could not finish the picture";
  c->surface_destroy.call(surface);
  if (!error.empty()) bytes.clear();
  return bytes;
}

RgbImage pen_image(int width, int height, const std::function<void(Pen&)>& draw,
                   std::string& error) {
  const LibCairo* c = loaded_cairo(error);
  if (c == nullptr) return {};
  cairo_surface_t* surface = c->image_surface_create.call(CAIRO_FORMAT_RGB24, width, height);
  error = draw_on(*c, surface, draw);
  RgbImage image;
  if (error.empty()) {
    // Pending drawing must reach memory before the pixels are read directly.
    c->surface_flush.call(surface);
    const unsigned char* data = c->image_surface_get_data.call(surface);
    // Rows may be padded, so the step between them comes from Cairo and not from 4 * width.
    const int stride = c->image_surface_get_stride.call(surface);
    image = {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint32_t pixel;  // 0x00RRGGBB in the machine's byte order
        std::memcpy(&pixel, data + static_cast<std::size_t>(y) * stride + 4 * x, 4);
        std::uint8_t* out = &image.rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        // A pixel 0x006BAED6 gives 0x6B, 0xAE and 0xD6; each cast keeps the low eight bits.
        out[0] = static_cast<std::uint8_t>(pixel >> 16);
        out[1] = static_cast<std::uint8_t>(pixel >> 8);
        out[2] = static_cast<std::uint8_t>(pixel);
      }
  }
  c->surface_destroy.call(surface);
  return image;
}
