#include "gfx/png_image.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "base/failure.h"
#include "base/system_messages.h"
#include "gfx/palette.h"

namespace {

constexpr int rgb_bytes = 3;             // bytes a pixel: red, green, blue
constexpr int compression_level = 3;     // zlib's, as measured for the chart (png_image.h)
// zlib's memory level: 6 (a 16 KB hash table and blocks of 4,096 symbols, where the default 8
// takes 64 KB for each) compresses the 60-night EGA chart to the same bytes with fewer fresh
// pages to fault in.
constexpr int compression_memory_level = 6;
constexpr int cga_colours = 2;
constexpr int ega_colours = 16;
constexpr int bits_per_byte = 8;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

png_image png_description(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return image;
}

// Bits a pixel of an indexed PNG with that many colours.
int bits_per_index(std::size_t colours) {
  if (colours <= 2) return 1;
  if (colours <= 4) return 2;
  if (colours <= 16) return 4;
  return 8;
}


// Eight 4-bit indices (a byte each, each below 16) as four bytes of the file, two to a byte,
// the first in the high half: the eight bytes read as one little-endian word, each even byte
// moved up four bits onto its odd neighbour, then the four 16-bit lanes closed up.
std::uint32_t packed_eight_nibbles(const std::uint8_t* indices) {
  constexpr std::uint64_t even_bytes = 0x00FF00FF00FF00FFull;
  std::uint64_t word = 0;
  std::memcpy(&word, indices, sizeof word);
  std::uint64_t lanes = (word & even_bytes) << 4 | (word >> 8 & even_bytes);
  lanes = (lanes | lanes >> 8) & 0x0000FFFF0000FFFFull;
  return static_cast<std::uint32_t>(lanes | lanes >> 16);
}

// The row's indices as the file holds them, several to a byte at bits bits each: the first
// pixel in the highest bits, the last byte filled out with zero bits. (libpng's own packing
// costs more than zlib's compression of the chart; at 4 bits, eight pixels are taken at once.)
template <int bits>
void pack_row_at(const std::uint8_t* indices, int width, std::uint8_t* packed) {
  constexpr int per_byte = bits_per_byte / bits;
  const int whole_bytes = width / per_byte;
  int b = 0;
  if constexpr (bits == 4 && std::endian::native == std::endian::little) {
    for (; b + 4 <= whole_bytes; b += 4) {
      const std::uint32_t four = packed_eight_nibbles(indices + b * per_byte);
      std::memcpy(packed + b, &four, sizeof four);
    }
  }
  for (; b < whole_bytes; ++b) {
    unsigned byte = 0;
    for (int k = 0; k < per_byte; ++k) byte = byte << bits | indices[b * per_byte + k];
    packed[b] = static_cast<std::uint8_t>(byte);
  }
  const int rest = width - whole_bytes * per_byte;
  if (rest == 0) return;
  unsigned byte = 0;
  for (int k = 0; k < per_byte; ++k)
    byte = byte << bits | (k < rest ? indices[whole_bytes * per_byte + k] : 0u);
  packed[whole_bytes] = static_cast<std::uint8_t>(byte);
}

// The row packed into packed (resized to the row's bytes); at 8 bits the indices themselves.
const std::uint8_t* packed_row(const std::uint8_t* indices, int width, int bits,
                               std::vector<std::uint8_t>& packed) {
  if (bits == bits_per_byte) return indices;
  packed.resize((static_cast<std::size_t>(width) * bits + bits_per_byte - 1) / bits_per_byte);
  if (bits == 1) pack_row_at<1>(indices, width, packed.data());
  if (bits == 2) pack_row_at<2>(indices, width, packed.data());
  if (bits == 4) pack_row_at<4>(indices, width, packed.data());
  return packed.data();
}

void append_png_bytes(png_structp png, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// "writing <path>", once the path and the size are known to make a PNG file at all.
std::string checked_png_where(const std::string& path, int width, int height) {
  std::string where = "writing " + path;
  if (path.empty()) throw Failure{"Bad file name", where};
  if (width <= 0 || height <= 0) throw Failure{"Illegal function call", where};
  return where;
}

// Opens the file for writing, created or emptied. A pipe or a socket is refused as no image
// file ("Path/File access error"); it is opened without waiting, so a FIFO with no reader
// cannot hang the program.
std::FILE* open_image_file(const std::string& path, const std::string& where) {
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) throw Failure{system_error_message(errno == ENXIO ? EACCES : errno), where};
  struct stat status {};
  int error = 0;
  if (fstat(descriptor, &status) != 0)
    error = errno;
  else if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode))
    error = EACCES;
  else if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
    error = errno;
  std::FILE* file = error == 0 ? fdopen(descriptor, "wb") : nullptr;
  if (file == nullptr && error == 0) error = errno;
  if (error != 0) {
    close(descriptor);
    throw Failure{system_error_message(error), where};
  }
  return file;
}

// Creates the file (or empties it) and writes the bytes, checked up to the close.
void write_bytes_to_file(const std::string& bytes, const std::string& path, const std::string& where) {
  FileHandle file{open_image_file(path, where)};
  std::FILE* written = file.release();
  if (std::fwrite(bytes.data(), 1, bytes.size(), written) != bytes.size() ||
      std::fflush(written) != 0 || std::ferror(written)) {
    int error = errno;
    std::fclose(written);
    throw Failure{system_error_message(error), where};
  }
  if (std::fclose(written) != 0) throw Failure{system_error_message(errno), where};
}

// Rows of palette indices, one byte a pixel, wherever they are kept.
struct IndexedPixels {
  int width = 0;
  int height = 0;
  const std::uint8_t* indices = nullptr;  // row-major
  const std::vector<RgbColour>& palette;
};

std::string indexed_png_bytes(const IndexedPixels& image, PixelAspect aspect) {
  std::vector<png_color> palette;
  for (const RgbColour& colour : image.palette)
    palette.push_back({colour.red, colour.green, colour.blue});
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &bytes, append_png_bytes, nullptr);
  const int bits = bits_per_index(palette.size());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), bits,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (aspect.across > 0 && aspect.down > 0)
    png_set_pHYs(png, info, aspect.across, aspect.down, PNG_RESOLUTION_UNKNOWN);
  // The screen's long runs of one colour compress well without row filters.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, compression_level);
  png_set_compression_mem_level(png, compression_memory_level);
  png_write_info(png, info);
  std::vector<std::uint8_t> packed;
  for (int y = 0; y < image.height; ++y)
    png_write_row(png, packed_row(image.indices + static_cast<std::size_t>(y) * image.width,
                                  image.width, bits, packed));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

void write_indexed_png(const IndexedPixels& image, const std::string& path, PixelAspect aspect) {
  const std::string where = checked_png_where(path, image.width, image.height);
  const std::string bytes = indexed_png_bytes(image, aspect);
  if (bytes.empty()) throw Failure{"Device I/O error", where + ": the PNG could not be encoded"};
  write_bytes_to_file(bytes, path, where);
}

}  // namespace

RgbImage surface_image(const GraphicsSurface& surface) {
  RgbImage image{surface.width, surface.height, {}};
  image.rgb.reserve(surface.pixels.size() * rgb_bytes);
  for (std::uint8_t value : surface.pixels) {
    RgbColour colour = shown_colour(surface, value);
    image.rgb.insert(image.rgb.end(), {colour.red, colour.green, colour.blue});
  }
  return image;
}

std::vector<RgbColour> surface_palette(const GraphicsSurface& surface) {
  const int colours = surface.mode == ScreenMode::cga ? cga_colours : ega_colours;
  std::vector<RgbColour> palette;
  for (int value = 0; value < colours; ++value) palette.push_back(shown_colour(surface, value));
  return palette;
}

PaletteImage surface_palette_image(const GraphicsSurface& surface) {
  return {surface.width, surface.height, surface.pixels, surface_palette(surface)};
}

std::string palette_png_bytes(const PaletteImage& image, PixelAspect aspect) {
  return indexed_png_bytes({image.width, image.height, image.indices.data(), image.palette}, aspect);
}

void write_png(const RgbImage& image, const std::string& path) {
  const std::string where = checked_png_where(path, image.width, image.height);
  png_image description = png_description(image.width, image.height);
  std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(description), '\0');
  png_alloc_size_t size = bytes.size();
  if (!png_image_write_to_memory(&description, bytes.data(), &size, 0, image.rgb.data(),
                                 image.width * rgb_bytes, nullptr)) {
    std::string detail = description.message;
    png_image_free(&description);
    throw Failure{"Device I/O error", where + ": " + detail};
  }
  bytes.resize(size);
  write_bytes_to_file(bytes, path, where);
}

void write_png(const PaletteImage& image, const std::string& path, PixelAspect aspect) {
  write_indexed_png({image.width, image.height, image.indices.data(), image.palette}, path, aspect);
}

void write_png(const GraphicsSurface& surface, const std::string& path, PixelAspect aspect) {
  const std::vector<RgbColour> palette = surface_palette(surface);
  write_indexed_png({surface.width, surface.height, surface.pixels.data(), palette}, path, aspect);
}

RgbImage read_png(const std::string& path) {
  std::string where = "reading " + path;
  FileHandle file{std::fopen(path.c_str(), "rb")};
  if (!file) throw Failure{errno == ENOENT ? "File not found" : system_error_message(errno), where};
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_stdio(&description, file.get()))
    throw Failure{"Device I/O error", where + ": " + description.message};
  description.format = PNG_FORMAT_RGB;
  RgbImage image{static_cast<int>(description.width), static_cast<int>(description.height), {}};
  image.rgb.resize(PNG_IMAGE_SIZE(description));
  if (!png_image_finish_read(&description, nullptr, image.rgb.data(), 0, nullptr)) {
    std::string detail = description.message;
    png_image_free(&description);
    throw Failure{"Device I/O error", where + ": " + detail};
  }
  return image;
}
