#pragma once
// The console: the program's one screen, text mode for the dialogue, CGA or EGA for the chart.
// Its text_row and text_column are the console's text cursor in every mode. Right after the
// 80th character of a row, text_column is 81: the row is full and the next character starts
// the next row. The app creates one console and hands it to everything that prints or asks.
// It owns the process's I/O state: the streams, the file channels, the display (the window and
// the terminal's picture) and the line editor. When it ends, in the reverse order of its
// members, the line editor puts the terminal back, the display closes (the window gone, the
// terminal's picture removed and its cursor shown), the files open for replacing are given up
// and the others closed, and what the output block holds is written.
#include "console/file_channels.h"
#include "console/questions.h"
#include "console/display.h"
#include "gfx/surface.h"
#include "platform/line_editor.h"
#include "platform/terminal.h"

struct Console {
  Console() { display.terminal.output.typed_keys = &streams; }
  ConsoleStreams streams;  // standard input and output; declared first, so that it ends last
  GraphicsSurface screen;  // the text cursor in every mode; the chart's pixels in a graphics mode
  GivenAnswers answers;    // answers given in advance, each taken the first time its question is asked
  FileChannels files;      // the numbered file channels 1 to 15
  Display display;         // shows the screen in a graphics mode: a window, the terminal or none
  LineEditor line_editor;  // edits the replies typed on a terminal
};
