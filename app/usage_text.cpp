// The texts of --help, one for the dialogue and one for each planner command.
#include "app/command_line.h"

#include "app/answer_options.h"

namespace {

// The dialogue's help up to its last fixed option; answer_option_lines() supplies the lines after
// it. The closing newline is needed, since the first generated line is joined on with nothing
// between. Limits and defaults are plain text here and follow no constant, so a changed default,
// such as auto for --display, has to be typed in again.
constexpr const char* dialogue_usage =
    "Usage: kestavo [--today=YYYY-MM-DD] [--display=auto|window|terminal|none]\n"
    "               [--save-chart=FILE.png] [--summary] [--ephemeris=model|precise]\n"
    "               [-h|--help] [--version]\n"
    "       kestavo nights [OPTIONS]   the whole nights of a run (see nights --help)\n"
    "       kestavo now [OPTIONS]      is it dark now? (see now --help)\n"
    "Sunrise, sunset, moon and evening twilight for 2 to 60 nights, with a chart.\n"
    "  --today=YYYY-MM-DD     take this date as the computer's date\n"
    "  --display=CHOICE       where the chart is shown (default auto: a window on a\n"
    "                         desktop, else the terminal, else nowhere)\n"
    "  --save-chart=FILE.png  also save each chart as a PNG image\n"
    "  --summary              after the last night, a table of the dark and moonless\n"
    "                         hours of every night, the best quarter marked\n"
    "  --ephemeris=model      the short mean-orbit model (the default): sun times\n"
    "                         within about 10 minutes, the moon's within 15\n"
    "  --ephemeris=precise    the IAU's ERFA routines: every time within half a\n"
    "                         minute of a high-precision ephemeris where measured,\n"
    "                         from the equator to 78 degrees in 1900 to 2099\n"
    "  -h, --help             show this text\n"
    "  --version              show the version\n";
// Kept apart from dialogue_usage because the generated option lines go between the two; in one
// piece, this sentence would stand in the middle of the option list.
constexpr const char* dialogue_usage_tail =
    "An option's value may also follow it as the next argument: --today 1990-06-14.\n";

// Counted from 0: "  --today=YYYY-MM-DD" is 20 characters and 5 spaces follow it. The constant
// moves the generated lines alone; the fixed texts reach the same column with typed spaces, so
// both have to change together.
constexpr std::size_t help_column = 25;  // where an option's help begins

// The --help lines of the answer table: "  --name=REPLY", padded to the help column, its help.
std::string answer_option_lines() {
  std::string lines;
  // The lines keep the table's order, and an entry added to answer_options gets its help line with
  // no change here.
  for (const AnswerOption& answer : answer_options) {
    std::string line = "  " + std::string(answer.name) + "=REPLY";
    // The size test guards an unsigned subtraction that would wrap round to a huge count for a
    // long name. A name of 10 characters makes a line of 18 and gets 7 spaces; one of 17 makes 25
    // and gets 1, so its help starts a column late but stays apart from the option.
    line.append(line.size() < help_column ? help_column - line.size() : 1, ' ');
    // Nothing is wrapped here: a help text of several lines must bring its own newlines and
    // indentation.
    lines += line + std::string(answer.help) + "\n";
  }
  return lines;
}

// The options both planner commands take.
constexpr const char* site_options_help =
    "The site (each one missing comes from site.cfg in this folder, when it has one):\n"
    "  --lat DEG              latitude: 51.5, -33.9, 51.5N, N51.5, 51°30'N, 51:30:00\n"
    "  --long DEG             longitude, east positive: -0.12, 104.99W, 104°59'24\"W\n"
    "  --height M             metres above sea level (default 0)\n"
    "  --tz ZONE              Europe/London, system, or hours from UTC (+1, -5:30);\n"
    "                         default: site.cfg's hours, else the system's zone\n"
    "  --name NAME            the site's name in the output\n"
    "Darkness:\n"
    "  --dark-below DEG       dark while the sun is below this altitude (default -18)\n"
    "  --moon-rule RULE       down: the moon must be below the horizon (default);\n"
    "                         below:PERCENT: it may be up while less of it is lit\n"
    "  --ephemeris precise    the IAU's ERFA routines (the only one here)\n"
    "  -h, --help             show this text\n";

// Has to end with a newline, because site_options_help is joined straight on and opens with its
// own heading. The shared options appear in the usage lines here but are explained there. No line
// is longer than 80 characters.
constexpr const char* nights_usage_head =
    "Usage: kestavo nights [--lat DEG] [--long DEG] [--height M] [--tz ZONE]\n"
    "                      [--name NAME] [--from DATE] [--nights N]\n"
    "                      [--format table|csv|json|ics|html] [--dark-below DEG]\n"
    "                      [--moon-rule down|below:PERCENT] [--min-dark HOURS]\n"
    "                      [--ephemeris precise] [--output FILE] [--plot FILE]\n"
    "                      [--plot-size WxH] [--show]\n"
    "The whole nights of a run, from local noon to noon: sunset, civil, nautical and\n"
    "astronomical dusk and dawn, moonrise and moonset, the moon's light, and the dark\n"
    "moonless hours, in the zone's clock time. Nothing is asked, nothing written\n"
    "but --output.\n"
    "  --from DATE            the first night, YYYY-MM-DD (default: today)\n"
    "  --nights N             how many nights, 1 to 366 (default 1)\n"
    "  --format FORMAT        table (default), csv, json, ics (a calendar with one\n"
    "                         event per dark moonless window) or html (a web page\n"
    "                         with the darkness calendar and the table)\n"
    "  --min-dark HOURS       the shortest window worth an event and a rating of\n"
    "                         best or usable (default 1)\n"
    "  --output FILE          write to FILE instead of standard output\n"
    "  --plot FILE            draw the darkness calendar as FILE: .png, .svg or .pdf\n"
    "  --plot-size WxH        its size in pixels (default 1200 wide, 16 a night)\n"
    "  --show                 draw the calendar in the terminal: an image where it\n"
    "                         shows sixel or kitty images, else coloured text\n";

// The exit statuses are part of what a calling script relies on and must agree with
// run_now_command(). Status 1 means "not dark" here, whereas in the dialogue it means a failure.
constexpr const char* now_usage_head =
    "Usage: kestavo now [--lat DEG] [--long DEG] [--height M] [--tz ZONE]\n"
    "                   [--name NAME] [--at TIME] [--dark-below DEG]\n"
    "                   [--moon-rule down|below:PERCENT] [--ephemeris precise]\n"
    "The sky at this instant: day, civil, nautical or astronomical twilight, dark\n"
    "with the moon up, or dark and moonless. Exit status 0 when dark by the moon\n"
    "rule, 1 when not, 2 for a bad command line.\n"
    "  --at TIME              the instant, YYYY-MM-DDTHH:MM[:SS] on the site's clock,\n"
    "                         or with Z or +HH:MM (default: now)\n";

}  // namespace

std::string usage_text(Command command) {
  // Without a default label, a compiler can warn when Command gains a value that has no case.
  switch (command) {
    case Command::nights:
      // One operand must be a std::string, as two character pointers cannot be added.
      return std::string(nights_usage_head) + site_options_help;
    case Command::now:
      return std::string(now_usage_head) + site_options_help;
    case Command::dialogue:
      // Leads to the return below the switch, which also keeps a value outside the cases from
      // running off the end of the function.
      break;
  }
  return dialogue_usage + answer_option_lines() + dialogue_usage_tail;
}
