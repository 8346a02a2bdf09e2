#include "site/site.h"

#include <string>

#include "base/failure.h"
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

std::string read_site_field() { return read_file_item(site_channel, ItemKind::text).text; }

// A field with a comma is written between double quotes, so that it reads back whole.
std::string site_file_line(const std::string& field) {
  if (field.find(',') == std::string::npos) return field;
  return "\"" + field + "\"";
}

SiteRecord ask_site(Console& console) {
  SiteRecord site;
  site.name = ask_text(console, "Name of observing site ");
  site.latitude = ask_text(console, "Lat of observing site  ");
  site.longitude = ask_text(console, "Long (W = -)           ");
  site.time_zone = ask_text(console, "Time Zone  EST = -5    ");
  return site;
}

}  // namespace

std::optional<SiteRecord> read_site_file() {
  try {
    open_text_file(site_file_for_reading, FileMode::reading, site_channel);
    SiteRecord site;
    site.name = read_site_field();
    site.latitude = read_site_field();
    site.longitude = read_site_field();
    site.time_zone = read_site_field();
    close_file(site_channel);
    for (const std::string* field : {&site.name, &site.latitude, &site.longitude, &site.time_zone})
      if (!is_text(*field)) return std::nullopt;
    return site;
  } catch (const Failure&) {
    close_file(site_channel);
    return std::nullopt;
  }
}

void write_site_file(const SiteRecord& site) {
  open_text_file(site_file_for_writing, FileMode::writing, site_channel);
  for (const std::string* field : {&site.name, &site.latitude, &site.longitude, &site.time_zone})
    write_file_text(site_channel, site_file_line(*field), ItemEnding::new_line);
  close_file(site_channel);
}

SiteRecord load_or_ask_site(Console& console) {
  if (std::optional<SiteRecord> site = read_site_file()) return *site;
  const SiteRecord site = ask_site(console);
  write_site_file(site);
  return site;
}
