#pragma once
// The Debian libraries the program loads when it first needs them, so that a run which never
// edits a reply on a terminal or makes a sixel image maps nothing of them: libedit (and the
// libtinfo, libbsd and libmd under it) and libsixel. These are the functions taken from each.
#include <histedit.h>
#include <sixel.h>

#include "base/shared_library.h"

// libedit2's, for the line editor.
struct LibEdit {
  LibraryFunction<decltype(&el_init)> start_editor{"el_init"};
  LibraryFunction<decltype(&el_set)> set_editor{"el_set"};
  LibraryFunction<decltype(&el_get)> get_editor{"el_get"};
  LibraryFunction<decltype(&el_gets)> read_line{"el_gets"};
  LibraryFunction<decltype(&el_end)> end_editor{"el_end"};
  LibraryFunction<decltype(&history_init)> start_history{"history_init"};
  LibraryFunction<decltype(&history)> use_history{"history"};
  LibraryFunction<decltype(&history_end)> end_history{"history_end"};
};

// libsixel1's, for the sixel encoder.
struct LibSixel {
  LibraryFunction<decltype(&sixel_output_new)> output_new{"sixel_output_new"};
  LibraryFunction<decltype(&sixel_output_unref)> output_unref{"sixel_output_unref"};
  LibraryFunction<decltype(&sixel_output_set_8bit_availability)> output_set_8bit_availability{
      "sixel_output_set_8bit_availability"};
  LibraryFunction<decltype(&sixel_output_set_palette_type)> output_set_palette_type{
      "sixel_output_set_palette_type"};
  LibraryFunction<decltype(&sixel_dither_new)> dither_new{"sixel_dither_new"};
  LibraryFunction<decltype(&sixel_dither_unref)> dither_unref{"sixel_dither_unref"};
  LibraryFunction<decltype(&sixel_dither_set_palette)> dither_set_palette{"sixel_dither_set_palette"};
  LibraryFunction<decltype(&sixel_dither_set_pixelformat)> dither_set_pixelformat{
      "sixel_dither_set_pixelformat"};
  LibraryFunction<decltype(&sixel_encode)> encode{"sixel_encode"};
};

// Each library, loaded at the first call by its shared name from the dynamic linker's usual
// places: its functions, or why it cannot be used (not found, not loadable, a function
// missing). The answer stays the same for the rest of the run.
const LoadedFunctions<LibEdit>& libedit();
const LoadedFunctions<LibSixel>& libsixel();
