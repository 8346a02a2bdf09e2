#include "gfx/png_image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/failure.h"
#include "base/system_messages.h"
#include "gfx/palette.h"

namespace {

constexpr int rgb_bytes = 3;  // bytes a pixel: red, green, blue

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

void write_png(const RgbImage& image, const std::string& path) {
  std::string where = "writing " + path;
  if (path.empty()) throw Failure{"Bad file name", where};
  if (image.width <= 0 || image.height <= 0) throw Failure{"Illegal function call", where};
  FileHandle file{std::fopen(path.c_str(), "wb")};
  if (!file) throw Failure{system_error_message(errno), where};
  png_image description = png_description(image.width, image.height);
  if (!png_image_write_to_stdio(&description, file.get(), 0, image.rgb.data(),
                                image.width * rgb_bytes, nullptr)) {
    std::string detail = description.message;
    png_image_free(&description);
    throw Failure{system_error_message(errno), where + ": " + detail};
  }
  std::FILE* written = file.release();
  if (std::fflush(written) != 0 || std::ferror(written)) {
    int error = errno;
    std::fclose(written);
    throw Failure{system_error_message(error), where};
  }
  if (std::fclose(written) != 0) throw Failure{system_error_message(errno), where};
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
