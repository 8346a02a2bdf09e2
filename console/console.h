#pragma once
// The console: the program's one screen, text mode for the dialogue, CGA or EGA for the chart.
// Its text_row and text_column are the console's text cursor in every mode. Right after the
// 80th character of a row, text_column is 81: the row is full and the next character starts
// the next row. The app creates one console and hands it to everything that prints or asks.
#include "console/file_channels.h"
#include "console/questions.h"
#include "gfx/display.h"
#include "gfx/surface.h"
#include "platform/line_editor.h"
#include "platform/terminal.h"

struct Console {
  Console() { display.terminal.terminal.typed_keys = &streams; }
  ConsoleStreams streams;  // standard input and output; declared first, so that it ends last
  GraphicsSurface screen;  // the text cursor in every mode; the chart's pixels in a graphics mode
  GivenAnswers answers;    // answers given in advance, each taken the first time its question is asked
  FileChannels files;      // the numbered file channels 1 to 15
  Display display;         // shows the screen in a graphics mode: a window, the terminal or none
  LineEditor line_editor;  // edits the replies typed on a terminal
};
