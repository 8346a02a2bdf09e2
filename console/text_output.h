#pragma once
// Text output to the console (channel 0) and to open file channels.
#include <string_view>

#include "gfx/surface.h"

enum class ItemEnding { same_line, next_zone, new_line };

constexpr int console_channel = 0;
constexpr int console_columns = text_columns;
constexpr int print_zone_width = 14;

void write_text(int channel, std::string_view text, ItemEnding ending);
void write_number(int channel, float x, ItemEnding ending);            // free_number_text()
void write_number_field(int channel, float x, std::string_view pattern);  // field_number_text(), no ending

// Blanks the screen (text or graphics) and puts the text cursor at row 1, column 1.
void clear_text_screen();
// Row 25 shows no function-key legend; kept for the chart's set-up.
void hide_key_legend();
