/*
 * Sends text items to the console or to a file channel and then applies the item's ending: stay on
 * the line, move to the next print zone or end the line. The console side relies on the screen's
 * text column to fit items on the row, while the file side uses the column kept for the channel
 * and has no right edge. Numbers are turned into text first and take the same routes.
 */
#include "console/text_output.h"

#include <string>

#include "console/files.h"
#include "console/number_text.h"
#include "base/utf8.h"
#include "console/screen.h"
#include "platform/terminal.h"

namespace {

constexpr std::string_view form_feed = "\f";
constexpr std::string_view terminal_clear = "\x1b[H\x1b[2J";  // cursor home, erase the display

// Blanks from a line holding `characters` characters to the start of the next print zone.
int blanks_to_next_zone(int characters) { return print_zone_width - characters % print_zone_width; }

void write_console_item(Console& console, std::string_view text, ItemEnding ending) {
  // Counted in characters, not bytes, as a UTF-8 character may take several bytes but one column.
  const auto length = static_cast<int>(character_count(text));
  // An item too long for the rest of the row starts on a fresh one: 10 characters at column 75,
  // with 6 columns left, move down. At column 1 that would gain nothing, so a text longer than a
  // row is left to wrap in put_screen_text().
  if (console.screen.text_column != 1 && length > screen_columns_left(console))
    end_screen_line(console);
  put_screen_text(console, text);
  if (ending == ItemEnding::new_line) {
    end_screen_line(console);
  } else if (ending == ItemEnding::next_zone) {
    // Read after the text is put, so it counts the item itself. After 15 characters, 13 blanks
    // lead to column 29; after exactly 14, a whole zone of 14 blanks follows.
    const int on_line = console.screen.text_column - 1;
    const int blanks = blanks_to_next_zone(on_line);
    // The next zone must fit whole on the row. After 60 characters, 10 blanks and a zone of 14
    // need 24 columns but 20 are left, so the line ends instead.
    if (console_columns - on_line < blanks + print_zone_width)
      end_screen_line(console);
    else
      put_screen_text(console, std::string(static_cast<std::size_t>(blanks), ' '));
  }
}

}  // namespace

void write_file_text(FileChannels& files, int channel, std::string_view text, ItemEnding ending) {
  // Written before the ending, because the zone blanks are worked out from the channel's column
  // after the text.
  write_channel_bytes(files, channel, text);
  if (ending == ItemEnding::new_line) {
    write_channel_bytes(files, channel, file_line_end);
  } else if (ending == ItemEnding::next_zone) {
    const int blanks = blanks_to_next_zone(channel_column(files, channel));
    write_channel_bytes(files, channel, std::string(static_cast<std::size_t>(blanks), ' '));
  }
}

void write_text(Console& console, int channel, std::string_view text, ItemEnding ending) {
  if (channel == console_channel)
    write_console_item(console, text, ending);
  else
    write_file_text(console.files, channel, text, ending);
}

void write_line(Console& console, std::string_view text) {
  write_text(console, console_channel, text, ItemEnding::new_line);
}

void write_number(Console& console, int channel, float x, ItemEnding ending) {
  write_text(console, channel, free_number_text(x), ending);
}

void write_number_field(Console& console, int channel, float x, std::string_view pattern) {
  const std::string field = field_number_text(x, pattern);
  // Goes past write_console_item(), so a field that meets the right edge is split across rows
  // rather than moved down whole.
  if (channel == console_channel)
    put_screen_text(console, field);
  else
    write_channel_bytes(console.files, channel, field);
}

void clear_text_screen(Console& console) {
  GraphicsSurface& surface = console.screen;
  if (surface.mode == ScreenMode::text) {
    check_interrupt("clearing the screen");
    // Escape sequences are meant for a terminal; output that goes elsewhere gets a form feed.
    write_console_bytes(console.streams,
                        console_output_is_terminal(console.streams) ? terminal_clear : form_feed);
    note_console_line(console.streams, false);
  } else {
    clear_graphics_screen(surface);
  }
  // Needed in both modes, as later wrapping and zone sums start from this position.
  surface.text_row = 1;
  surface.text_column = 1;
}

// The console has no function-key legend: row 25 is never written, so nothing is to be hidden.
void hide_key_legend(Console&) {}
