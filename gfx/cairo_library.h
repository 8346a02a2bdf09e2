#pragma once
// Cairo (Debian's libcairo2), loaded when the darkness calendar is first drawn, so that a run
// which draws none maps nothing of it (nor the pixman, fontconfig and freetype under it).
// These are the functions taken from it; their types come from Cairo's own headers.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include "base/shared_library.h"

struct LibCairo {
  LibraryFunction<decltype(&cairo_image_surface_create)> image_surface_create{
      "cairo_image_surface_create"};
  LibraryFunction<decltype(&cairo_image_surface_get_data)> image_surface_get_data{
      "cairo_image_surface_get_data"};
  LibraryFunction<decltype(&cairo_image_surface_get_stride)> image_surface_get_stride{
      "cairo_image_surface_get_stride"};
  LibraryFunction<decltype(&cairo_svg_surface_create_for_stream)> svg_surface_create_for_stream{
      "cairo_svg_surface_create_for_stream"};
  LibraryFunction<decltype(&cairo_pdf_surface_create_for_stream)> pdf_surface_create_for_stream{
      "cairo_pdf_surface_create_for_stream"};
  LibraryFunction<decltype(&cairo_surface_write_to_png_stream)> surface_write_to_png_stream{
      "cairo_surface_write_to_png_stream"};
  LibraryFunction<decltype(&cairo_surface_flush)> surface_flush{"cairo_surface_flush"};
  LibraryFunction<decltype(&cairo_surface_finish)> surface_finish{"cairo_surface_finish"};
  LibraryFunction<decltype(&cairo_surface_status)> surface_status{"cairo_surface_status"};
  LibraryFunction<decltype(&cairo_surface_destroy)> surface_destroy{"cairo_surface_destroy"};
  LibraryFunction<decltype(&cairo_create)> create{"cairo_create"};
  LibraryFunction<decltype(&cairo_destroy)> destroy{"cairo_destroy"};
  LibraryFunction<decltype(&cairo_status)> status{"cairo_status"};
  LibraryFunction<decltype(&cairo_save)> save{"cairo_save"};
  LibraryFunction<decltype(&cairo_restore)> restore{"cairo_restore"};
  LibraryFunction<decltype(&cairo_translate)> translate{"cairo_translate"};
  LibraryFunction<decltype(&cairo_scale)> scale{"cairo_scale"};
  LibraryFunction<decltype(&cairo_rotate)> rotate{"cairo_rotate"};
  LibraryFunction<decltype(&cairo_set_source_rgba)> set_source_rgba{"cairo_set_source_rgba"};
  LibraryFunction<decltype(&cairo_set_line_width)> set_line_width{"cairo_set_line_width"};
  LibraryFunction<decltype(&cairo_set_dash)> set_dash{"cairo_set_dash"};
  LibraryFunction<decltype(&cairo_new_path)> new_path{"cairo_new_path"};
  LibraryFunction<decltype(&cairo_new_sub_path)> new_sub_path{"cairo_new_sub_path"};
  LibraryFunction<decltype(&cairo_close_path)> close_path{"cairo_close_path"};
  LibraryFunction<decltype(&cairo_move_to)> move_to{"cairo_move_to"};
  LibraryFunction<decltype(&cairo_line_to)> line_to{"cairo_line_to"};
  LibraryFunction<decltype(&cairo_rectangle)> rectangle{"cairo_rectangle"};
  LibraryFunction<decltype(&cairo_arc)> arc{"cairo_arc"};
  LibraryFunction<decltype(&cairo_arc_negative)> arc_negative{"cairo_arc_negative"};
  LibraryFunction<decltype(&cairo_fill)> fill{"cairo_fill"};
  LibraryFunction<decltype(&cairo_stroke)> stroke{"cairo_stroke"};
  LibraryFunction<decltype(&cairo_paint)> paint{"cairo_paint"};
  LibraryFunction<decltype(&cairo_select_font_face)> select_font_face{"cairo_select_font_face"};
  LibraryFunction<decltype(&cairo_set_font_size)> set_font_size{"cairo_set_font_size"};
  LibraryFunction<decltype(&cairo_text_extents)> text_extents{"cairo_text_extents"};
  LibraryFunction<decltype(&cairo_show_text)> show_text{"cairo_show_text"};
};

// Cairo, loaded at the first call from the dynamic linker's usual places ("libcairo.so.2"):
// its functions, or why it cannot be used. The answer stays the same for the rest of the run.
const LoadedFunctions<LibCairo>& libcairo();
