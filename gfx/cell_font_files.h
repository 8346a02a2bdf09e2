#pragma once
// The PSF version 1 console fonts of the character cells, embedded by the build.
#include <cstdint>
#include <span>

std::span<const std::uint8_t> cga_cell_font_file();  // 8x8 cells
std::span<const std::uint8_t> ega_cell_font_file();  // 8x14 cells
