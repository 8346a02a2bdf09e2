#pragma once
// The screen shown in the terminal on standard output: a sixel or kitty image where the
// terminal answers that it can show one, a text picture otherwise.
#include "gfx/surface.h"
#include "platform/terminal_query.h"

enum class TerminalPictureKind { sixel, kitty, text };

// The picture the terminal with these abilities shows: kitty, else sixel, else text.
TerminalPictureKind picture_kind_for(const TerminalAbilities& abilities);
// Clears the terminal for a graphics screen and hides its cursor.
void begin_terminal_picture();
// Draws the surface over every row of the terminal but the last, which says how the wait goes
// on ("Enter to continue"); nothing when it looks as last drawn.
void show_terminal_picture(const GraphicsSurface& surface, TerminalPictureKind kind);
// Removes the picture, clears the terminal and shows the cursor again.
void end_terminal_picture(TerminalPictureKind kind);
