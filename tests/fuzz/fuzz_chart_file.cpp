// A whole chart drawn from an arbitrary file, as the chart's night loop draws it: records read
// from the open report file and drawn night by night on a graphics surface. The first line
// holds the two replies of the dialogue: the display kind (E for EGA, anything else CGA) and,
// after a blank, the number of nights (blank or 0: the whole file, as its length over 90);
// the rest is the file.
#include <string>

#include "chart/chart_layout.h"
#include "chart/draw_chart.h"
#include "chart/glyph_font.h"
#include "console/conversions.h"
#include "console/files.h"
#include "record/night_record.h"
#include "console/display.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Replies {
  ScreenMode mode = ScreenMode::cga;
  std::string_view nights;
};

Replies replies_of(std::string_view header) {
  Replies replies;
  if (!header.empty()) {
    replies.mode = header.front() == 'E' || header.front() == 'e' ? ScreenMode::ega
                                                                  : ScreenMode::cga;
    header.remove_prefix(1);
  }
  replies.nights = header;
  return replies;
}

const GlyphFont& font() {
  static const GlyphFont loaded = load_glyph_font();
  return loaded;
}

void draw_file(Console& console, const Replies& replies, float nights) {
  console.screen = surface_in(replies.mode);
  try {
    if (nights == 0)
      nights = static_cast<float>(file_length(console.files, report_channel)) / record_length;
    ChartLayout layout = start_chart_layout(replies.mode);
    scale_chart_layout(layout, nights);
    draw_file_nights(console, layout, font());
  } catch (const Failure& failure) {
    // The chart ends with these for an empty file, values off the 16-bit screen range and a
    // pen moved beyond it.
    expect_failure(failure, {"Division by zero", "Overflow", "Illegal function call"});
  }
  check_surface(console.screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  font();
  FuzzBytes input{{reinterpret_cast<const char*>(data), size}};
  const Replies replies = replies_of(input.line());
  float nights = 0;
  try {
    nights = number_from_text(replies.nights);  // as the reply to "Number of days" is read
  } catch (const Failure& failure) {
    expect_failure(failure, {"Overflow"});
    return 0;  // refused with "Redo from start": no chart
  }
  Console console;
  configure_display(console.display, {DisplayChoice::none, ""});  // the chart is drawn, never shown
  open_text_file(console.files, scratch_file_with(input.rest()), FileMode::reading, report_channel);
  draw_file(console, replies, nights);
  return 0;
}
