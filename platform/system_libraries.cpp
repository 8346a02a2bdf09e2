/*
 * Gives access to the two libraries loaded at run time, each through a function whose static local
 * holds the functions found or the reason there are none.
 */
#include "platform/system_libraries.h"

const LoadedFunctions<LibEdit>& libedit() {
  static const LoadedFunctions<LibEdit> loaded = library_functions<LibEdit>(
      "libedit.so.2", &LibEdit::start_editor, &LibEdit::set_editor, &LibEdit::get_editor,
      &LibEdit::read_line,
      &LibEdit::end_editor, &LibEdit::start_history, &LibEdit::use_history, &LibEdit::end_history);
  return loaded;
}

const LoadedFunctions<LibSixel>& libsixel() {
  // The initialiser runs only once, so a failed load is kept too and not tried again.
  static const LoadedFunctions<LibSixel> loaded = library_functions<LibSixel>(
      "libsixel.so.1", &LibSixel::output_new, &LibSixel::output_unref,
      &LibSixel::output_set_8bit_availability, &LibSixel::output_set_palette_type,
      &LibSixel::dither_new, &LibSixel::dither_unref, &LibSixel::dither_set_palette,
      &LibSixel::dither_set_pixelformat, &LibSixel::encode);
  return loaded;
}
