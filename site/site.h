#pragma once
// The observing site: read from SITE.cfg, or asked for and stored there.
#include <optional>

#include "console/console.h"
#include "night/night_site.h"

// The complete site: read from SITE.cfg, or, when that file cannot be read (missing, short, not
// text), asked for and written to site.cfg. Writing failures end the program.
SiteRecord load_or_ask_site(Console& console);

// The site as SITE.cfg holds it; nothing when the file cannot be read as four text fields.
std::optional<SiteRecord> read_site_file();
// Writes the four fields to site.cfg, one CR LF line each.
void write_site_file(const SiteRecord& site);
