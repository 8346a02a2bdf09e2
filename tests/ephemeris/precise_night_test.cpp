// Whole nights: event times against PyEphem, the states at polar sites, and inputs of any kind.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "ephemeris/precise_night.h"

namespace {

// Nights are computed by precise_night from a site and a day number, where day 1 is 1980 January 1
// and 7306 is 2000 January 1. The first tests compare event times with PyEphem's and the sun's and
// moon's paths with what the geometry at high latitudes demands. The later ones pass extreme or
// meaningless inputs and ask only for values in range, through expect_clean, then check how NaN is
// taken and which years are flagged as fitted. Times are in hours after local noon, so tolerances
// given in seconds are scaled by this constant.
constexpr double second = 1.0 / 3600;  // hours
// Event times are never negative, so -1 cannot be mistaken for one. An event missing on one side
// only gives a difference of at least an hour, far outside a tolerance of seconds, while none on
// both sides gives 0 and passes.
constexpr double none = -1;            // in the tables: no event

// The hours of an event, or `none`.
double hours_or_none(const std::optional<double>& hours) { return hours ? *hours : none; }

TEST(PreciseNight, EventTimesAgreeWithPyEphem) {
  // PyEphem 4.1.4 (python3-ephem), pressure 0: next_setting and next_rising from local noon,
  // the sun's centre at -0:50 and -18, the moon's upper limb at -0:34 from 4 p.m. Hours after
  // local noon; within 2 s for the sun and 5 s for the moon.
  struct Case {
    const char* what;
    PreciseSite site;
    double date;
    // Hours run on past midnight: Atlanta's sunset at 5.66127 is 17:39:41 zone time, and its
    // sunrise at 19.70919 is 7:42:33 the next morning.
    double sunset, sunrise, twilight_end, twilight_begin, moon_event;
    // Which kind of event is looked for, a setting or a rising. It is set even when there is no
    // event, as in the Tromso row, where the setting comes before 4 p.m.
    bool moon_sets;
  };
  const Case cases[] = {
      {"Atlanta, 2000 January 1", {33.75, -84.39, -5}, 7306,
       5.66127, 19.70919, 7.14486, 18.22665, 16.02769, false},
      {"Singapore, 2000 June 21", {1.35, 103.82, 8}, 7478,
       7.20824, 19.01116, 8.46289, 17.75652, 10.74499, false},
      {"London, 1990 March 20", {51.5, -0.12, 0}, 3732,
       6.21714, 18.02901, 8.11399, 16.13569, 15.79250, false},
      {"Tromso, 2026 October 15: the moon sets after noon", {69.65, 18.96, 1}, 17090,
       4.05464, 18.98568, 7.43281, 15.58709, none, true},
      {"McMurdo, 2050 February 20: twilight all night", {-77.85, 166.67, 12}, 25619,
       11.92447, 14.34395, none, none, 13.87911, false},
  };
  for (const Case& c : cases) {
    const PreciseNight night = precise_night(c.site, c.date);
    // The table's five decimals round by at most 0.02 s, so nearly the whole tolerance is left for
    // real differences.
    EXPECT_NEAR(hours_or_none(night.sunset_sunrise.evening), c.sunset, 2 * second) << c.what;
    EXPECT_NEAR(hours_or_none(night.sunset_sunrise.morning), c.sunrise, 2 * second) << c.what;
    EXPECT_NEAR(hours_or_none(night.twilight.evening), c.twilight_end, 2 * second) << c.what;
    EXPECT_NEAR(hours_or_none(night.twilight.morning), c.twilight_begin, 2 * second) << c.what;
    EXPECT_NEAR(hours_or_none(night.moon_event), c.moon_event, 5 * second) << c.what;
    EXPECT_EQ(night.moon_sets, c.moon_sets) << c.what;
  }
}

TEST(PreciseNight, StatesAtThePolesAndInTheLongTwilight) {
  struct Case {
    const char* what;
    PreciseSite site;
    double date;
    // The two levels are judged apart: sun is the path through -0:50, twilight the path through
    // -18 degrees.
    AltitudePath sun, twilight;
  };
  // Days 7478 and 7661 are 2000 June 21 and December 21, when the sun's declination is about +23.4
  // and -23.4 degrees. At London in June its lowest altitude is 51.5 - 90 + 23.4, about -15, so it
  // sets but stays above -18. At Tromso in December its highest is 90 - 69.65 - 23.4, about -3,
  // under -0:50 but above -18.
  const Case cases[] = {
      {"North Pole, June: sun up all day", {90, 0, 0}, 7478, AltitudePath::stays_above,
       AltitudePath::stays_above},
      {"North Pole, December: dark all night", {90, 0, 0}, 7661, AltitudePath::stays_below,
       AltitudePath::stays_below},
      {"South Pole, June: dark all night", {-90, 0, 12}, 7478, AltitudePath::stays_below,
       AltitudePath::stays_below},
      {"Tromso, June: the midnight sun", {69.65, 18.96, 1}, 7478, AltitudePath::stays_above,
       AltitudePath::stays_above},
      {"Tromso, December: polar night, but twilight comes and goes", {69.65, 18.96, 1}, 7661,
       AltitudePath::stays_below, AltitudePath::crosses},
      {"London, June: twilight all night", {51.5, -0.12, 0}, 7478, AltitudePath::crosses,
       AltitudePath::stays_above},
  };
  for (const Case& c : cases) {
    const PreciseNight night = precise_night(c.site, c.date);
    EXPECT_EQ(night.sunset_sunrise.path, c.sun) << c.what;
    EXPECT_EQ(night.twilight.path, c.twilight) << c.what;
    // Path and times must agree: both times are present when the level is crossed, and neither
    // when the sun stays on one side.
    const bool sun_crosses = c.sun == AltitudePath::crosses;
    EXPECT_EQ(night.sunset_sunrise.evening.has_value(), sun_crosses) << c.what;
    EXPECT_EQ(night.sunset_sunrise.morning.has_value(), sun_crosses) << c.what;
    const bool twilight_crosses = c.twilight == AltitudePath::crosses;
    EXPECT_EQ(night.twilight.evening.has_value(), twilight_crosses) << c.what;
    EXPECT_EQ(night.twilight.morning.has_value(), twilight_crosses) << c.what;
  }
}

TEST(PreciseNight, AtThePoleTheMoonIsUpWhenItsDeclinationIsAboveItsParallax) {
  // At the pole the moon's altitude is its declination less its parallax (about 0.95 deg)
  // plus its semi-diameter (0.26): the upper limb stays above -0:34 while the declination is
  // above about +0.1 deg and below it under that, a month of nights through both.
  int above = 0, below = 0;
  // Thirty days cover more than one swing of the moon's declination, which takes about 27.3 days,
  // so both signs occur.
  for (int day = 7306; day < 7306 + 30; ++day) {
    const PreciseNight night = precise_night({90, 0, 0}, day);
    // A moon this near the equator may pass the +0.1 degree limit during the night, and then
    // neither "stays" path need hold.
    if (std::fabs(night.moon_dec_degrees) < 4) continue;  // it moves 4 deg in a night at most
    const AltitudePath expected =
        night.moon_dec_degrees > 0 ? AltitudePath::stays_above : AltitudePath::stays_below;
    EXPECT_EQ(night.moon_path, expected) << day;
    EXPECT_FALSE(night.moon_event.has_value()) << day;
    (expected == AltitudePath::stays_above ? above : below) += 1;
  }
  // Without these counts the test could pass with one side untried, or with all nights skipped.
  EXPECT_GT(above, 5);
  EXPECT_GT(below, 5);
}

// Every value in its range and finite.
void expect_clean(const PreciseNight& night, const char* what) {
  const PreciseCrossings* crossings[] = {&night.sunset_sunrise, &night.twilight};
  for (const PreciseCrossings* c : crossings)
    for (const std::optional<double>& hours : {c->evening, c->morning})
      if (hours) {
        // The span is half open: 24 would be the next noon, which belongs to the following night.
        // A NaN fails any such comparison and the two bounds shut out infinities, so finiteness
        // needs no check of its own.
        EXPECT_GE(*hours, 0) << what;
        EXPECT_LT(*hours, 24) << what;
      }
  if (night.moon_event) {
    EXPECT_GE(*night.moon_event, 4) << what;
    EXPECT_LT(*night.moon_event, 24) << what;
  }
  for (double ra : {night.sun_ra_hours, night.moon_ra_hours}) {
    // The range is open at 0 and closed at 24, so a right ascension of zero has to be reported as
    // 24. The aspect below follows the same pattern with 360.
    EXPECT_GT(ra, 0) << what;
    EXPECT_LE(ra, 24) << what;
  }
  for (double dec : {night.sun_dec_degrees, night.moon_dec_degrees}) {
    EXPECT_GE(dec, -90) << what;
    EXPECT_LE(dec, 90) << what;
  }
  EXPECT_GT(night.moon_aspect_degrees, 0) << what;
  EXPECT_LE(night.moon_aspect_degrees, 360) << what;
  EXPECT_GE(night.moon_age_days, 0) << what;
  // A lunation lasts under 30 days, so 31 leaves a margin while still catching an age counted from
  // the wrong new moon.
  EXPECT_LT(night.moon_age_days, 31) << what;
  // The aspect alone decides the kind of event: 189.9 looks for a setting, 190 for a rising.
  EXPECT_EQ(night.moon_sets, night.moon_aspect_degrees < 190) << what;
}

TEST(PreciseNight, InputsOfAnyKindGiveACleanNight) {
  const double nan = std::nan(""), inf = INFINITY;
  struct Case {
    const char* what;
    PreciseSite site;
    double date;
  };
  const Case cases[] = {
      {"the North Pole", {90, 0, 0}, 7306},
      {"the South Pole", {-90, 180, -12}, 7306},
      {"1583 January 1", {40, -75, -5}, -145000},
      {"1583 at the pole", {90, 0, 0}, -145000},
      {"9999 December 31", {40, -75, -5}, 2929245},
      {"9999 at the South Pole", {-90, 0, 0}, 2929245},
      {"a latitude of 1000", {1000, 0, 0}, 7306},
      {"a longitude of -1000 and a zone of 100 hours", {40, -1000, 100}, 7306},
      {"not a number", {nan, nan, nan}, nan},
      {"infinities", {inf, -inf, inf}, -inf},
      {"a date of 1e30", {40, -75, -5}, 1e30},
      {"a fractional date", {40, -75, -5}, 7306.37},
  };
  // No particular times are expected of a latitude of 1000 or a date of 1e30, only a result within
  // the ranges.
  for (const Case& c : cases) expect_clean(precise_night(c.site, c.date), c.what);
}

TEST(PreciseNight, NotANumberIsTakenAsZero) {
  const PreciseNight taken = precise_night({std::nan(""), 0, 0}, 7306);
  const PreciseNight zero = precise_night({0, 0, 0}, 7306);
  // Comparing the optionals checks presence and value together, and exactly: a NaN latitude must
  // give the same night as 0, not one close to it.
  EXPECT_EQ(taken.sunset_sunrise.evening, zero.sunset_sunrise.evening);
  EXPECT_EQ(taken.moon_event, zero.moon_event);
}

TEST(PreciseNight, SaysWhetherItLiesInTheEarthSeriesYears) {
  // eraEpv00 is fitted from 1900 to 2100 and warns outside: the night carries its status.
  const PreciseSite rome{41.9, 12.5, 1};
  struct Case {
    const char* what;
    double date;  // day number
    bool within;
  };
  // The first and third dates lie a day or two inside the edges of the fitted years, so a limit
  // set slightly too narrow shows here.
  const Case cases[] = {
      {"1900 January 2", -29217, true},
      {"2026 December 9", 17145, true},
      {"2099 December 30", 43829, true},
      {"1583 January 1", -145000, false},
      {"2150 January 1", 62093, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(precise_night(rome, c.date).within_fit_years, c.within) << c.what;
}

}  // namespace
