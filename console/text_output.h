#pragma once
// Text output to the console (channel 0) and to open file channels.
#include <string_view>

#include "console/console.h"

enum class ItemEnding { same_line, next_zone, new_line };

constexpr int console_channel = 0;
constexpr int console_columns = text_columns;
constexpr int print_zone_width = 14;
constexpr std::string_view file_line_end = "\r\n";  // a file's line ends with CR LF

// The console channel writes to the console's screen; the console is not used for a file channel.
void write_text(Console& console, int channel, std::string_view text, ItemEnding ending);
// free_number_text() of x, then the ending.
void write_number(Console& console, int channel, float x, ItemEnding ending);
// write_text() of the text on the console, then the end of its line.
void write_line(Console& console, std::string_view text);
// The same for a file channel alone, which needs no console.
void write_file_text(FileChannels& files, int channel, std::string_view text, ItemEnding ending);
// field_number_text() of x with no fit check and no ending.
void write_number_field(Console& console, int channel, float x, std::string_view pattern);

// Blanks the screen (text or graphics) and puts the text cursor at row 1, column 1.
void clear_text_screen(Console& console);
// Row 25 shows no function-key legend; kept for the chart's set-up.
void hide_key_legend(Console& console);
