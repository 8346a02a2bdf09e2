#pragma once
// How the 640-pixel-wide screen is shown on square pixels: the whole screen at 4:3, as the
// monitor of its day showed it, kept sharp the way emulators of such screens keep it ("sharp
// bilinear"). Along each axis every screen pixel is first repeated a whole number of times, as
// many as fit, and one area-weighted step then takes that to the final size. So every screen
// pixel covers the same share of the image, its run of image pixels is as long as any other's
// within one pixel, and only an image pixel on the border of two screen pixels mixes their
// colours. Shrinking averages the area under each image pixel, so no column or row is lost.
// The window and the terminal images both follow this rule.
#include <vector>

#include "gfx/png_image.h"
#include "gfx/surface.h"

struct ImageRect {
  int x = 0;  // pixels from the left of the area
  int y = 0;  // pixels from the top of the area
  int width = 0;
  int height = 0;
};

// The screen shown at one image pixel a screen pixel across, 4:3.
constexpr int screen_width_shown = 640;
constexpr int screen_height_shown = 480;

// The shares of the screen pixels that one image pixel shows add up to this: a mixed image
// pixel is mixed in eighths, which looks as smooth as finer steps on a one-pixel border and
// keeps a sixel image to few colours (libsixel's time grows with them).
constexpr int share_whole = 8;

struct SourceShare {
  int source = 0;  // screen pixel, 0 to the source size - 1
  int weight = 0;  // 1 to share_whole
};

// One axis of the scaling: image pixel i shows shares[first[i]] to shares[first[i + 1] - 1],
// their screen pixels in increasing order.
struct AxisScaling {
  std::vector<int> first;  // one more entry than image pixels
  std::vector<SourceShare> shares;
};

// The largest 4:3 rectangle centred in an area of area_width by area_height square pixels;
// what is left on either side is the letterbox.
ImageRect screen_rect_in(int area_width, int area_height);
// The largest whole number of image pixels a screen pixel for which 640 by 480 times it fits
// into the area; at least 1.
int whole_scale_in(int area_width, int area_height);
// The sharp scaling of source_size screen pixels to shown_size image pixels along one axis.
AxisScaling axis_scaling(int source_size, int shown_size);
// The shape of the surface's pixel on the 4:3 screen, for a PNG of one pixel a screen pixel:
// 3 times the width to 4 times the height (CGA 640x200: 12 across to 5 down, each pixel 2.4
// times as tall as wide; EGA 640x350: 48 to 35); square for a surface without pixels.
PixelAspect shown_pixel_aspect(const GraphicsSurface& surface);
// The image scaled to width by height pixels by the sharp rule on both axes.
RgbImage scale_image(const RgbImage& image, int width, int height);
// The same of the surface in the colours it shows (what scale_image gives of its PNG image).
RgbImage scale_surface(const GraphicsSurface& surface, int width, int height);
