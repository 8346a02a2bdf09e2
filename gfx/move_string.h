#pragma once
// Move strings: pen commands that draw from the graphics cursor. U D L R E F G H move the pen
// up, down, left, right and diagonally by a count of pixels (default 1, negative reverses),
// drawing a line in the current drawing colour; B makes the next movement draw nothing; C n
// makes n the current drawing colour. Letters in either case; blanks and tabs are ignored.
#include <string>
#include <string_view>

#include "gfx/surface.h"

using MoveString = std::string;

// Carries out the commands from left to right; the graphics cursor ends at the pen's last
// position. Fails with "Illegal function call" in text mode, on a character that is no command,
// on C without a count or with a negative one, on a sign that ends the text, on a fifth digit
// followed by more text, and on a pen leaving the 16-bit range; the commands before the failing
// one stay carried out.
void draw_move_string(GraphicsSurface& surface, std::string_view commands);
