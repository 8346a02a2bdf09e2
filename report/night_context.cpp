/*
 * Turns a site's texts into the numbers of a night and moves a local date's day number to UT.
 */
#include "report/night_context.h"

#include "astro/single.h"
#include "console/conversions.h"

namespace {

constexpr double hours_per_day = 24;

}  // namespace

NightContext site_numbers(const SiteRecord& site) {
  NightContext night;
  night.latitude = number_from_text(site.latitude);
  night.longitude = number_from_text(site.longitude);
  night.zone_offset = number_from_text(site.time_zone);
  return night;
}

DayNumber night_base(DayNumber date_day_number, float zone_offset) {
  // Zone -5 adds 5/24, about 0.208 day.
  return as_single(date_day_number - zone_offset / hours_per_day);
}
