// Move strings carried out on a surface. The first line sets the scene: the mode (E for EGA,
// T for text, anything else CGA), the pen's x and y and the drawing colour, as whole numbers;
// the rest is the move string. The same commands in upper case and without their blanks must
// draw the same.
#include <charconv>
#include <optional>
#include <string>

#include "console/conversions.h"
#include "gfx/move_string.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

struct Scene {
  ScreenMode mode = ScreenMode::cga;
  PixelPoint pen;
  int colour = 0;
};

// The next whole number of the header after blanks; 0 when there is none.
long header_number(std::string_view& header) {
  while (!header.empty() && header.front() == ' ') header.remove_prefix(1);
  long value = 0;
  const auto [end, error] = std::from_chars(header.data(), header.data() + header.size(), value);
  header.remove_prefix(static_cast<std::size_t>(end - header.data()));
  return error == std::errc{} ? value : 0;
}

int within(long value, long low, long high) { return static_cast<int>(std::clamp(value, low, high)); }

Scene scene_of(std::string_view header) {
  Scene scene;
  const char mode = header.empty() ? 'C' : header.front();
  if (!header.empty()) header.remove_prefix(1);
  scene.mode = mode == 'E' || mode == 'e'   ? ScreenMode::ega
               : mode == 'T' || mode == 't' ? ScreenMode::text
                                            : ScreenMode::cga;
  scene.pen.x = within(header_number(header), lowest_position, highest_position);
  scene.pen.y = within(header_number(header), lowest_position, highest_position);
  scene.colour = within(header_number(header), 0, highest_pixel_value(scene.mode));
  return scene;
}

struct Outcome {
  GraphicsSurface surface;
  std::optional<std::string> failure;
};

Outcome drawn(const Scene& scene, std::string_view commands) {
  Outcome outcome{surface_in(scene.mode), std::nullopt};
  if (scene.mode != ScreenMode::text) {
    outcome.surface.cursor = scene.pen;
    outcome.surface.drawing_colour = scene.colour;
  }
  try {
    draw_move_string(outcome.surface, commands);
  } catch (const Failure& failure) {
    expect_failure(failure, {"Illegal function call"});
    outcome.failure = failure.message;
  }
  check_surface(outcome.surface);
  return outcome;
}

bool same(const Outcome& a, const Outcome& b) {
  return a.failure == b.failure && a.surface.pixels == b.surface.pixels &&
         a.surface.cursor.x == b.surface.cursor.x && a.surface.cursor.y == b.surface.cursor.y &&
         a.surface.drawing_colour == b.surface.drawing_colour;
}

std::string without_blanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t') kept += c;
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzBytes input{{reinterpret_cast<const char*>(data), size}};
  const Scene scene = scene_of(input.line());
  const std::string_view commands = input.rest();
  const Outcome outcome = drawn(scene, commands);
  if (scene.mode == ScreenMode::text) {
    FUZZ_CHECK(outcome.failure.has_value());  // a move string needs a graphics mode
    return 0;
  }
  const std::string upper = upper_case(commands);
  if (upper != commands) FUZZ_CHECK(same(outcome, drawn(scene, upper)));
  const std::string unblanked = without_blanks(commands);
  if (unblanked != commands) FUZZ_CHECK(same(outcome, drawn(scene, unblanked)));
  return 0;
}
