#pragma once
// The screen as the image a terminal's image protocol shows (platform/image_protocols.h):
// sixel or kitty, both at 4:3 by the sharp rule of screen_scaling.h, sized to the terminal's
// cell grid.
#include <string>

#include "gfx/png_image.h"
#include "gfx/screen_scaling.h"
#include "gfx/surface.h"
#include "platform/terminal_display.h"

// The largest sixel image the terminal shows, pixels; 0 where it did not say.
struct ImageLimit {
  int width = 0;
  int height = 0;
};

// The sixel colours to use for a terminal: its colour registers, at most 256 (one byte a pixel),
// 256 when it does not say.
int sixel_colour_registers(const TerminalAbilities& abilities);

// The largest sixel image taken by a terminal that does not report its limit (xterm's default).
constexpr ImageLimit unreported_sixel_limit{1000, 1000};
// The largest image made for any terminal, pixels a side, whatever size it reports: six times
// 640 by 480, a 4K screen's worth.
constexpr int largest_terminal_image = 4096;

// An image in at most 256 colours.
// The image's size in pixels, within every column and every row but the last (which holds the
// hint line) and within the limit. Where that is at least 640 pixels wide, the image is a whole
// multiple of 640 wide and of 480 high (cut to the height there is on a short terminal); where
// it is narrower, the 4:3 screen fitted in. Its height is a whole number of six-pixel bands,
// and neither side exceeds largest_terminal_image, for any grid.
ImageRect terminal_image_rect(const TerminalGrid& grid, ImageLimit limit = {});
// Whether a terminal with this limit shows a sixel image of the rect's size (an unreported
// limit is taken as unreported_sixel_limit) and libsixel can be loaded to make it.
bool sixel_fits(const ImageRect& rect, ImageLimit limit);
// The image in at most most_colours colours (1 to 256): its own colours when it has no more,
// else its commonest ones, each other colour shown as the nearest of those. The palette is in
// order of how often a colour is seen, the commonest first.
PaletteImage indexed_image(const RgbImage& image, int most_colours);
// The surface scaled to width by height as one sixel image, in at most colour_registers
// colours (the terminal's sixel colour registers, 256 at most); empty when libsixel cannot be
// loaded or fails.
std::string sixel_image_text(const GraphicsSurface& surface, int width, int height,
                             int colour_registers);
// The surface scaled to width by height as a kitty graphics image with the given id, placed
// at the cursor without moving it; the terminal is asked not to reply.
std::string kitty_image_text(const GraphicsSurface& surface, int width, int height,
                             int image_id);
// The image as the bytes of an 8-bit palette PNG file, compressed for speed rather than size;
// empty when libpng fails.
std::string indexed_png_bytes(const PaletteImage& image);
