// The zone module's entry points on date/tz: the library's zones handed to the program as
// opaque pointers, and their stretches copied into plain structs. No exception leaves.
#include <date/tz.h>

#include <cstdio>
#include <exception>
#include <string_view>

#include "base/zone_module.h"

namespace {

const date::time_zone* database_zone(const KestavoZone* zone) {
  // A KestavoZone pointer is a date::time_zone pointer under another type, so only one made by
  // program_zone() may come in, and never null.
  return reinterpret_cast<const date::time_zone*>(zone);
}

const KestavoZone* program_zone(const date::time_zone* zone) {
  return reinterpret_cast<const KestavoZone*>(zone);
}

void copy_text(std::string_view text, char* buffer, int size) {
  // The precision bounds the read, since a string_view need not end in NUL; snprintf() cuts the
  // text to size - 1 characters and adds the NUL. With size 0 the buffer is not touched.
  if (size > 0)
    std::snprintf(buffer, static_cast<std::size_t>(size), "%.*s", static_cast<int>(text.size()),
                  text.data());
}

ZoneStretch stretch_of(const date::sys_info& info) {
  ZoneStretch stretch;
  stretch.begin = info.begin.time_since_epoch().count();
  stretch.end = info.end.time_since_epoch().count();
  stretch.offset_seconds = info.offset.count();
  // The save is already part of the offset, not an addition to it: London in summer gives
  // offset_seconds 3600 and save_minutes 60.
  stretch.save_minutes = static_cast<int>(info.save.count());
  copy_text(info.abbrev, stretch.abbreviation, zone_abbreviation_size);
  return stretch;
}

int reading_kind(int result) {
  switch (result) {
    case date::local_info::nonexistent: return zone_reading_nonexistent;
    case date::local_info::ambiguous: return zone_reading_ambiguous;
    default: return zone_reading_unique;
  }
}

}  // namespace

extern "C" {

const KestavoZone* kestavo_zone_named(const char* name, long length) {
  try {
    // locate_zone() throws for an unknown name rather than returning null; the catch below turns
    // that into null.
    return program_zone(date::locate_zone(std::string_view(name, static_cast<std::size_t>(length))));
  } catch (const std::exception&) {
    return nullptr;
  }
}

const KestavoZone* kestavo_zone_of_system(void) {
  try {
    return program_zone(date::current_zone());
  } catch (const std::exception&) {
    return nullptr;
  }
}

const char* kestavo_zone_name(const KestavoZone* zone) {
  // Points into the zone's own string, so the caller must not free it.
  return database_zone(zone)->name().c_str();
}

int kestavo_zone_stretch_at(const KestavoZone* zone, long long utc_seconds, ZoneStretch* stretch,
                            char* error, int error_size) {
  try {
    *stretch = stretch_of(
        database_zone(zone)->get_info(date::sys_seconds{std::chrono::seconds{utc_seconds}}));
    return 0;
  } catch (const std::exception& failure) {
    // stretch is assigned only after get_info() returns, so here it still holds what the caller
    // had in it.
    copy_text(failure.what(), error, error_size);
    return -1;
  }
}

int kestavo_zone_reading(const KestavoZone* zone, long long local_seconds, ZoneReading* reading,
                         char* error, int error_size) {
  try {
    const date::local_info info =
        database_zone(zone)->get_info(date::local_seconds{std::chrono::seconds{local_seconds}});
    reading->kind = reading_kind(info.result);
    reading->first = stretch_of(info.first);
    // Zeros with an empty abbreviation for a unique reading. At London's spring change 01:30 is
    // skipped: first is GMT, ending at 01:00 UTC, and second is BST, beginning then.
    reading->second = stretch_of(info.second);
    return 0;
  } catch (const std::exception& failure) {
    copy_text(failure.what(), error, error_size);
    return -1;
  }
}
}
