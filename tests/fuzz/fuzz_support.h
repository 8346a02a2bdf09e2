#pragma once
// What every fuzz target shares: the invariant check that aborts, the failures the program
// reports by design, the fuzz bytes taken apart, a scratch file for the file channels and the
// checks of a graphics surface.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "gfx/surface.h"

// An invariant of a target: when it does not hold, the input is a finding and the run aborts.
#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : fuzz_detail::violated(#condition, __FILE__, __LINE__))

namespace fuzz_detail {

[[noreturn]] inline void violated(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant violated: %s\n", file, line, condition);
  std::abort();
}

}  // namespace fuzz_detail

// A failure the program reports by design is an outcome, not a finding; any other message is.
inline void expect_failure(const Failure& failure, std::initializer_list<std::string_view> expected) {
  if (std::find(expected.begin(), expected.end(), failure.message) != expected.end()) return;
  std::fprintf(stderr, "unexpected failure: \"%s\" in %s\n", failure.message.c_str(),
               failure.where.c_str());
  std::abort();
}

// The fuzz bytes, taken from the front: single bytes, header lines, and the rest.
struct FuzzBytes {
  std::string_view bytes;

  // The next byte, 0 when none is left.
  std::uint8_t byte() {
    if (bytes.empty()) return 0;
    const auto value = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    return value;
  }
  // The next four bytes as the bits of a float (missing bytes count as 0).
  float float_bits() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{byte()} << (8 * i);
    float value = 0;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Everything up to the next LF (passed over), or up to the end.
  std::string_view line() {
    const std::size_t end = bytes.find('\n');
    const std::string_view text = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return text;
  }
  std::string_view rest() const { return bytes; }
};

// A folder of its own under the temporary folder, removed when the process ends normally.
struct ScratchFolder {
  std::filesystem::path path;
  ScratchFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "kestavo-fuzz-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    path = name;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// One file per fuzzing process, rewritten for every input.
inline std::string scratch_file_with(std::string_view bytes) {
  static const ScratchFolder folder;
  const std::filesystem::path file = folder.path / "NIGHTS.TWI";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  FUZZ_CHECK(out.good());
  return file.string();
}

constexpr int lowest_position = -32768;  // the graphics cursor's 16-bit signed range
constexpr int highest_position = 32767;

// A surface just switched into the mode: a copy of one made once, as switching clears every
// pixel one at a time under the fuzzer's tracing.
inline GraphicsSurface surface_in(ScreenMode mode) {
  static const auto switched = [](ScreenMode m) {
    GraphicsSurface surface;
    set_screen_mode(surface, m);
    return surface;
  };
  static const GraphicsSurface text = switched(ScreenMode::text), cga = switched(ScreenMode::cga),
                               ega = switched(ScreenMode::ega);
  return mode == ScreenMode::ega ? ega : mode == ScreenMode::cga ? cga : text;
}

inline int highest_pixel_value(ScreenMode mode) { return mode == ScreenMode::ega ? 15 : 1; }

// A helper of the checks that the fuzzer does not trace: it would trace every comparison of
// a loop over the 224,000 pixels of a screen, at a cost of milliseconds.
#if defined(__clang__)
#define FUZZ_NOT_TRACED __attribute__((no_sanitize("coverage")))
#else
#define FUZZ_NOT_TRACED
#endif

// The bits set in any pixel value, taken eight pixels at a time.
FUZZ_NOT_TRACED inline unsigned bits_of_every_pixel(const std::vector<std::uint8_t>& pixels) {
  std::uint64_t bits = 0;
  std::size_t at = 0;
  for (; at + sizeof bits <= pixels.size(); at += sizeof bits) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, pixels.data() + at, sizeof eight);
    bits |= eight;
  }
  for (; at < pixels.size(); ++at) bits |= pixels[at];
  for (unsigned shift = 32; shift >= 8; shift /= 2) bits |= bits >> shift;
  return static_cast<unsigned>(bits & 0xFF);
}

// Every pixel value within the mode's colours (their highest, 1 or 15, has every lower bit
// set), the cursor within 16 bits, the drawing colour a pixel value of the mode.
inline void check_surface(const GraphicsSurface& surface) {
  const int highest = highest_pixel_value(surface.mode);
  FUZZ_CHECK((bits_of_every_pixel(surface.pixels) & ~unsigned(highest)) == 0);
  FUZZ_CHECK(surface.cursor.x >= lowest_position && surface.cursor.x <= highest_position);
  FUZZ_CHECK(surface.cursor.y >= lowest_position && surface.cursor.y <= highest_position);
  FUZZ_CHECK(surface.drawing_colour >= 0 && surface.drawing_colour <= highest);
}
