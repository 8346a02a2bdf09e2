#pragma once
// The zone module, kestavo-zones.so: the only code that calls the date/tz library, which reads
// the system's tz database. The program loads it at the first zone named by the database, so
// that a run without one (every classic run) maps nothing of it, nor of the shared C++ library
// it needs. These are its entry points, plain C so that the loader finds them by name and no
// C++ object crosses between the program's C++ library and the module's.

extern "C" {

constexpr int zone_abbreviation_size = 16;  // bytes, NUL included; the database's are 3 to 6

// A stretch of a zone's history with one offset: from begin to end, seconds since 1970 (UTC).
// The last stretch the library knows ends at its end of time (the year 32767).
struct ZoneStretch {
  long long begin = 0;
  long long end = 0;
  long long offset_seconds = 0;  // local minus UTC, east positive, summer time included
  int save_minutes = 0;          // summer time's part of the offset; 0 without summer time
  char abbreviation[zone_abbreviation_size] = {};  // "GMT", "BST", "+0530"; cut to fit
};

// How a clock reading falls on a zone's stretches.
enum ZoneReadingKind {
  zone_reading_unique,       // in first
  zone_reading_nonexistent,  // skipped: between the end of first and the begin of second
  zone_reading_ambiguous,    // twice: in first, then again in second
};

struct ZoneReading {
  int kind = zone_reading_unique;  // a ZoneReadingKind
  ZoneStretch first;
  ZoneStretch second;  // only for a skipped or repeated reading
};

// A zone of the database; the program holds it, opaque. It lives as long as the program.
struct KestavoZone;

// The zone of that IANA name (length bytes, not NUL-terminated); null when the database has none
// or cannot be read.
const KestavoZone* kestavo_zone_named(const char* name, long length);
// The zone /etc/localtime links to; null when it cannot be read.
const KestavoZone* kestavo_zone_of_system(void);
// The zone's IANA name, NUL-terminated; it lives as long as the zone.
const char* kestavo_zone_name(const KestavoZone* zone);
// The stretch the instant (seconds since 1970, UTC) falls in: 0, or -1 with the library's
// reason in error when its zone file cannot be read.
int kestavo_zone_stretch_at(const KestavoZone* zone, long long utc_seconds, ZoneStretch* stretch,
                            char* error, int error_size);
// Where the clock reading (seconds since 1970 on the zone's clock) falls: 0, or -1 with the
// reason in error.
int kestavo_zone_reading(const KestavoZone* zone, long long local_seconds, ZoneReading* reading,
                         char* error, int error_size);
}
