#pragma once
// Asking the terminal what it can show: the kitty graphics query, the sixel colour registers
// and the largest sixel image (XTSMGRAPHICS), the size of a character cell in pixels and the
// primary device attributes (whose 4 means sixel graphics). Every terminal answers the device
// attributes, and answers in order, so that reply ends the wait.
#include <string>
#include <string_view>

// A terminal's replies are taken as hostile input: a character cell larger than this, pixels a
// side, is not believed (the largest console fonts are 32 by 64).
constexpr int largest_cell_pixels = 256;

struct TerminalAbilities {
  bool sixel = false;   // the device attributes list 4
  bool kitty = false;   // the kitty graphics query was answered OK
  int cell_width = 0;   // pixels of one character cell, 1 to largest_cell_pixels; 0 when the
  int cell_height = 0;  // terminal did not say or said more
  int sixel_width = 0;   // pixels of the largest sixel image; 0 when the terminal did not say
  int sixel_height = 0;
  int colour_registers = 0;  // sixel colours shown at once; 0 when the terminal did not say
};

struct TerminalReplies {
  bool complete = false;  // the device attributes reply has arrived
  TerminalAbilities abilities;
  std::string typed;      // what came in besides the replies: keys typed meanwhile
};

// How the queries reach the terminal: directly, or through a multiplexer (tmux, GNU screen),
// which takes an application program command such as the kitty graphics query for a new
// window or pane title and passes no kitty image on, so it is not asked that.
enum class QueryRoute { direct, multiplexer };

// The route from the environment: a multiplexer when TMUX or STY is set, or TERM begins with
// "screen" or "tmux".
QueryRoute query_route_from_environment();
// The queries written to the terminal, the device attributes last.
std::string_view terminal_queries(QueryRoute route = QueryRoute::direct);
// What the replies read so far say; anything else in them (keys typed meanwhile) is kept as
// typed, but for escape sequences, which are taken for replies.
TerminalReplies parse_terminal_replies(std::string_view replies);
// Writes the queries to the terminal tty_fd and reads its replies in raw mode without echo,
// waiting at most timeout_ms; the terminal's settings are restored before it returns.
TerminalReplies ask_terminal(int tty_fd, int timeout_ms, QueryRoute route = QueryRoute::direct);
