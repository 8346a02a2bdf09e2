#pragma once
// The terminal's image protocols, given pictures ready to show: sixel (encoded by libsixel,
// loaded when the first sixel image is made) and the kitty graphics protocol (a PNG file sent
// in base64 pieces).
#include <string>
#include <string_view>

#include "base/image_buffer.h"

// Whether libsixel can be loaded to make sixel images.
bool sixel_encoder_available();
// The image as one sixel image in its own palette (1 to 256 colours); empty when libsixel
// cannot be loaded or fails.
std::string sixel_text_of(const PaletteImage& image);
// The PNG file's bytes as a kitty graphics image with the given id, placed at the cursor
// without moving it; the terminal is asked not to reply.
std::string kitty_text_of(std::string_view png_bytes, int image_id);
// Deletes the kitty image with the given id and frees its data.
std::string kitty_delete_text(int image_id);
std::string base64_of(std::string_view bytes);
