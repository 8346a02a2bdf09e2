#pragma once
// The screen shown in the terminal on standard output: a sixel or kitty image where the
// terminal answers that it can show one, a text picture otherwise.
#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/surface.h"
#include "platform/terminal_display.h"
#include "platform/terminal_query.h"

enum class TerminalPictureKind { sixel, kitty, text };

// A picture as the terminal shows it.
struct ShownPicture {
  ScreenMode mode = ScreenMode::text;
  std::vector<std::uint8_t> pixels;
  int background = 0;
  TerminalGrid grid;
};

// The terminal on standard output and the picture it shows now, as the display owns them.
struct TerminalScreen {
  OutputTerminal output;
  std::optional<ShownPicture> shown;  // none before the first picture and after its removal
};

// The picture the terminal with these abilities shows: kitty, else sixel, else text.
TerminalPictureKind picture_kind_for(const TerminalAbilities& abilities);
// Clears the terminal for a graphics screen and hides its cursor.
void begin_terminal_picture(TerminalScreen& screen);
// Draws the surface over every row of the terminal but the last, which says how the wait goes
// on ("Enter to continue"); nothing when it looks as last drawn.
void show_terminal_picture(TerminalScreen& screen, const GraphicsSurface& surface,
                           TerminalPictureKind kind);
// Removes the picture, clears the terminal and shows the cursor again.
void end_terminal_picture(TerminalScreen& screen, TerminalPictureKind kind);
