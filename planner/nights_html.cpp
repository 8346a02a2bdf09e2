// The web page of a run of nights: the calendar as inline SVG over the table, one file that a
// browser opens as it is, with nothing fetched from anywhere.
#include <string>

#include "planner/nights_calendar.h"
#include "planner/nights_formats.h"

namespace {

// The selectors depend on the markup of table_html: the first and last cells, date and rating, are
// aligned left, and the class "best" on a row highlights it.
constexpr const char* page_style =
    "body{font-family:sans-serif;margin:1.5em;color:#1f1f24;background:#fff}"
    "svg{max-width:100%;height:auto;display:block;margin-bottom:1.5em}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums}"
    "th,td{padding:.2em .6em;border-bottom:1px solid #ddd;text-align:right;white-space:nowrap}"
    "th:first-child,td:first-child,td:last-child{text-align:left}"
    "tr.best td{background:#fff2d9;font-weight:bold}"
    "footer{margin-top:1em;color:#666;font-size:small}";

// Replaces character by character in one pass, so the ampersand of an inserted entity is not
// escaped again: a<b & c becomes a&lt;b &amp; c.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The SVG document without its XML declaration, to stand inside the page.
std::string inline_svg(const std::string& document) {
  // Everything before the root element is dropped, since an XML declaration has no place inside an
  // HTML body. Text without an svg element gives an empty string.
  const std::size_t start = document.find("<svg");
  return start == std::string::npos ? std::string() : document.substr(start);
}

std::string table_html(const NightsRequest& request, std::span<const WholeNight> nights) {
  std::string html = "<table>\n<thead><tr>";
  for (const std::string& heading : table_headings()) html += "<th>" + escaped(heading) + "</th>";
  html += "</tr></thead>\n<tbody>\n";
  for (const WholeNight& night : nights) {
    const TableCells cells = night_cells(request, night);
    // The rating is the last cell, and the row is picked out by comparing its printed word. A
    // change to that word or to the column order has to be matched here, or the highlight is lost.
    html += cells.back() == "best" ? "<tr class=\"night best\">" : "<tr class=\"night\">";
    for (const std::string& cell : cells) html += "<td>" + escaped(cell) + "</td>";
    html += "</tr>\n";
  }
  return html + "</tbody>\n</table>\n";
}

}  // namespace

std::string nights_html(const NightsRequest& request, std::span<const WholeNight> nights,
                        const OutputStamp& stamp) {
  // The plot supplies the page's title, subtitle and footer as well as the drawing, so the texts
  // around the picture agree with it.
  const CalendarPlot plot = nights_calendar(request, nights, stamp.version);
  const PlotBytes svg = draw_calendar(plot, PlotFormat::svg, calendar_size(request, nights.size()));
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + escaped(plot.title) + "</title>\n<style>" + page_style + "</style>\n";
  html += "</head>\n<body>\n<h1>" + escaped(plot.title) + "</h1>\n<p>" + escaped(plot.subtitle) + "</p>\n";
  // When the drawing has no bytes, its error text takes the picture's place and the table still
  // follows. The SVG goes in unescaped because it is markup, unlike the other texts.
  html += svg.bytes.empty() ? "<p>(" + escaped(svg.error) + ": no calendar)</p>\n" : inline_svg(svg.bytes) + "\n";
  html += table_html(request, nights);
  return html + "<footer>" + escaped(plot.corner) + "</footer>\n</body>\n</html>\n";
}
