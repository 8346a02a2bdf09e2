// compute_nights() against compute_night() for a release: every night from 1800-01-01 to
// 2199-12-31 at seven sites (1,022,679 nights), every field bit for bit, with the maths
// compute_nights() takes on this processor. Prints the count of nights that differ (the first
// few by date and field) and exits with 1 when there are any.
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "night/night.h"
#include "tests/support/night_difference.h"

namespace {

constexpr int first_year = 1800;
constexpr int last_year = 2199;
constexpr int nights_shown = 5;

// Atlanta, London, Sydney, Tromsø, McMurdo, Quito, Reykjavík: both hemispheres, the tropics,
// midnight sun and polar night, zones from -5 to +12.
constexpr NightSite sites[] = {{33.75f, -84.39f, -5}, {51.5f, -0.12f, 0}, {-33.87f, 151.2f, 10},
                               {69.65f, 18.96f, 1},   {-77.85f, 166.67f, 12}, {-0.18f, -78.47f, -5},
                               {64.15f, -21.94f, 0}};

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

int main() {
  const auto started = std::chrono::steady_clock::now();
  const std::optional<ColumnMaths> vector = vector_column_maths();
  const char* maths = !vector ? "scalar maths" : vector->lanes ? "vector maths and lanes"
                                                               : "vector maths";
  long nights = 0;
  long differ = 0;
  std::vector<Night> year_nights(366);
  for (const NightSite& site : sites)
    for (int year = first_year; year <= last_year; ++year) {
      const std::span<Night> span(year_nights.data(), leap(year) ? 366 : 365);
      const CalendarDate first{static_cast<float>(year), 1, 1};
      if (compute_nights(site, first, span) != span.size()) {
        std::printf("%d: compute_nights() stopped early\n", year);
        return 1;
      }
      CalendarDate date = first;
      for (const Night& night : span) {
        const std::string difference =
            night_difference(night, compute_night(site, day_number(date), date.day));
        if (!difference.empty() && ++differ <= nights_shown)
          std::printf("differs: %g-1-%g at %g, %g: %s\n", date.year, date.day, site.latitude,
                      site.longitude, difference.c_str());
        date = next_night_date(date);
        ++nights;
      }
    }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("compute_nights() against compute_night(), %s: %ld nights at %zu sites, "
              "%ld differ (%.1f s)\n",
              maths, nights, std::size(sites), differ, seconds);
  return differ == 0 ? 0 : 1;
}
