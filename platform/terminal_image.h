#pragma once
// Images for terminals with an image protocol: sixel (encoded by libsixel) and the kitty
// graphics protocol (a 16-colour PNG sent in base64 pieces). Both show the screen at 4:3 by the
// nearest-neighbour rule of screen_scaling.h, sized to the terminal's cell grid.
#include <string>
#include <string_view>

#include "platform/screen_scaling.h"
#include "gfx/surface.h"

struct TerminalGrid {
  int columns = 0;
  int rows = 0;
  int cell_width = 0;   // pixels
  int cell_height = 0;  // pixels
};

// The image's size in pixels: the 4:3 screen fitted into every column and every row but the
// last (so that nothing scrolls), its height a whole number of six-pixel sixel bands.
ImageRect terminal_image_rect(const TerminalGrid& grid);
// The surface as one sixel image of width by height pixels in the mode's own colours.
std::string sixel_image_text(const GraphicsSurface& surface, int width, int height);
// The surface as a kitty graphics image of width by height pixels with the given id, placed
// at the cursor without moving it; the terminal is asked not to reply.
std::string kitty_image_text(const GraphicsSurface& surface, int width, int height,
                             int image_id);
// Deletes the kitty image with the given id and frees its data.
std::string kitty_delete_text(int image_id);
// The surface scaled to width by height as the bytes of a 16-colour PNG file, compressed for
// speed rather than size; empty when libpng fails.
std::string indexed_png_bytes(const GraphicsSurface& surface, int width, int height);
std::string base64_of(std::string_view bytes);
