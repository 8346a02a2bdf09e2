/*
 * Writes the surface to a PNG file while draw_chart() still has the picture, before text mode
 * returns.
 */
#include "chart/save_chart.h"

#include "console/display.h"
#include "gfx/png_image.h"
#include "gfx/screen_scaling.h"

void save_chart_if_asked(const DisplaySettings& settings, const GraphicsSurface& surface) {
  const std::string& path = settings.save_chart_path;
  if (!path.empty()) write_png(surface, path, shown_pixel_aspect(surface));
}
