/*
 * Binds the LibCairo table to the shared library, once for the whole run.
 */
#include "gfx/cairo_library.h"

const LoadedFunctions<LibCairo>& libcairo() {
  using C = LibCairo;
  // A function-local static is initialised by the first caller while other threads wait, and a
  // failed load is kept like a good one. A function added to LibCairo has to be listed here too.
  static const LoadedFunctions<LibCairo> loaded = library_functions<LibCairo>(
      "libcairo.so.2", &C::image_surface_create, &C::image_surface_get_data,
      &C::image_surface_get_stride, &C::svg_surface_create_for_stream,
      &C::pdf_surface_create_for_stream, &C::surface_write_to_png_stream, &C::surface_flush,
      &C::surface_finish, &C::surface_status, &C::surface_destroy, &C::create, &C::destroy,
      &C::status, &C::save, &C::restore, &C::translate, &C::scale, &C::rotate, &C::set_source_rgba,
      &C::set_line_width, &C::set_dash, &C::new_path, &C::new_sub_path, &C::close_path,
      &C::move_to, &C::line_to, &C::rectangle, &C::arc, &C::arc_negative, &C::fill, &C::stroke,
      &C::paint, &C::select_font_face, &C::set_font_size, &C::text_extents, &C::show_text);
  return loaded;
}
