#include "site/site.h"

#include <cmath>
#include <string>

#include "base/failure.h"
#include "console/conversions.h"
#include "console/coordinate_text.h"
#include "console/files.h"
#include "console/input.h"
#include "console/text_output.h"

namespace {

constexpr const char* site_file_for_reading = "SITE.cfg";
constexpr const char* site_file_for_writing = "site.cfg";

constexpr unsigned char first_printable = 0x20;  // the bytes below it are control characters
constexpr unsigned char delete_character = 0x7F;

// A field as a line of text holds it: no control characters but the tab (a binary file has them).
bool is_text(const std::string& field) {
  for (char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < first_printable && c != '\t') || byte == delete_character) return false;
  }
  return true;
}

std::string read_site_field(FileChannels& files) {
  return read_file_item(files, site_channel, ItemKind::text).text;
}

// A field with a comma is written between double quotes, so that it reads back whole.
std::string site_file_line(const std::string& field) {
  if (field.find(',') == std::string::npos) return field;
  return "\"" + field + "\"";
}

// A site number's question, the largest size its number may have and the line that says so;
// the axis for a coordinate, read as people write it.
struct SiteNumber {
  QuestionId question;
  float largest;
  const char* range_line;
  std::optional<CoordinateAxis> axis;
};

constexpr SiteNumber latitude_number{QuestionId::site_latitude, 90,
                                     "Latitude must be from -90 to 90 degrees",
                                     CoordinateAxis::latitude};
constexpr SiteNumber longitude_number{QuestionId::site_longitude, 180,
                                      "Longitude must be from -180 to 180 degrees",
                                      CoordinateAxis::longitude};
constexpr SiteNumber zone_number{QuestionId::site_time_zone, 14,
                                 "Time zone must be from -14 to 14 hours", std::nullopt};

// Whether the text reads as a number (a text that is none reads as 0) within the range.
bool in_range(const std::string& text, const SiteNumber& number) {
  try {
    return std::fabs(number_from_text(text)) <= number.largest;
  } catch (const Failure&) {
    return false;  // beyond single precision
  }
}

// The answer to a site number's question, asked again after the range line until it fits.
std::string ask_site_number(Console& console, const SiteNumber& number) {
  for (;;) {
    std::string answer = ask_text(console, number.question);
    const CoordinateReading reading =
        number.axis ? read_coordinate_answer(answer, *number.axis) : CoordinateReading{};
    if (number.axis ? reading.degrees.has_value() : in_range(answer, number)) return answer;
    const bool unreadable = number.axis && !reading.out_of_range;
    if (unreadable) write_line(console, "");  // refused as a reply the console cannot read
    write_line(console, unreadable ? "Redo from start" : number.range_line);
  }
}

// Whether the numbers are in range, the coordinates kept as the night loop reads them.
bool numbers_in_range(SiteRecord& site) {
  return read_coordinate_answer(site.latitude, CoordinateAxis::latitude).degrees &&
         read_coordinate_answer(site.longitude, CoordinateAxis::longitude).degrees &&
         in_range(site.time_zone, zone_number);
}

SiteRecord ask_site(Console& console) {
  SiteRecord site;
  site.name = ask_text(console, QuestionId::site_name);
  site.latitude = ask_site_number(console, latitude_number);
  site.longitude = ask_site_number(console, longitude_number);
  site.time_zone = ask_site_number(console, zone_number);
  return site;
}

}  // namespace

std::optional<SiteRecord> read_site_file(FileChannels& files) {
  try {
    open_text_file(files, site_file_for_reading, FileMode::reading, site_channel);
    SiteRecord site;
    site.name = read_site_field(files);
    site.latitude = read_site_field(files);
    site.longitude = read_site_field(files);
    site.time_zone = read_site_field(files);
    close_file(files, site_channel);
    for (const std::string* field : {&site.name, &site.latitude, &site.longitude, &site.time_zone})
      if (!is_text(*field)) return std::nullopt;
    if (!numbers_in_range(site)) return std::nullopt;
    return site;
  } catch (const Failure&) {
    close_file(files, site_channel);
    return std::nullopt;
  }
}

void write_site_file(FileChannels& files, const SiteRecord& site) {
  open_text_file(files, site_file_for_writing, FileMode::replacing, site_channel);
  for (const std::string* field : {&site.name, &site.latitude, &site.longitude, &site.time_zone})
    write_file_text(files, site_channel, site_file_line(*field), ItemEnding::new_line);
  close_file(files, site_channel);
}

NightSite site_numbers(const SiteRecord& site) {
  return {number_from_text(site.latitude), number_from_text(site.longitude),
          number_from_text(site.time_zone)};
}

SiteRecord load_or_ask_site(Console& console) {
  if (std::optional<SiteRecord> site = read_site_file(console.files)) return *site;
  const SiteRecord site = ask_site(console);
  write_site_file(console.files, site);
  return site;
}
