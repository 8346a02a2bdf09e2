#pragma once
// The observing site: read from SITE.cfg, or asked for and stored there.
#include <optional>

#include "console/console.h"
#include "night/night_site.h"
#include "site/site_record.h"

// The complete site: read from SITE.cfg, or, when that file cannot be read (missing, short, not
// text, a number out of range), asked for and written to site.cfg. A latitude beyond 90 degrees
// either way, a longitude beyond 180 or a zone beyond 14 hours (or a number beyond single
// precision) is refused where it is typed, with a line that says the range, and asked again.
// Writing failures end the program.
SiteRecord load_or_ask_site(Console& console);

// The site as SITE.cfg holds it; nothing when the file cannot be read as four text fields whose
// numbers are in range.
std::optional<SiteRecord> read_site_file(FileChannels& files);
// Writes the four fields to site.cfg, one CR LF line each.
void write_site_file(FileChannels& files, const SiteRecord& site);

// The site's latitude, longitude and zone read from its texts (a text that is no number gives
// 0); a number beyond single precision fails with "Overflow", which a site read or asked for
// here never holds.
NightSite site_numbers(const SiteRecord& site);
