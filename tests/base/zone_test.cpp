// The civil time zone: which texts name a zone, and the zone's clock around its changes and
// beyond the last change its file lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/zone.h"

namespace {

using namespace std::chrono;

// The parameters hide the chrono types of the same names, hence the full std::chrono:: inside the
// body.
UtcTime utc(int y, unsigned m, unsigned d, int hours, int minutes = 0) {
  return UtcTime{sys_days{year{y} / month{m} / day{d}} + std::chrono::hours{hours} +
                 std::chrono::minutes{minutes}};
}

// A reading is what a wall clock shows, with no zone attached; it becomes an instant only through
// utc_of_local().
LocalClock clock_reading(int y, unsigned m, unsigned d, int hours, int minutes = 0) {
  return LocalClock{local_days{year{y} / month{m} / day{d}}.time_since_epoch() +
                    std::chrono::hours{hours} + std::chrono::minutes{minutes}};
}

struct TextCase {
  const char* label;
  const char* text;
  const char* name;  // the zone's name, or null when the text is refused
  int offset;        // minutes east in January 2026
};

TEST(Zone, TextsNameAZoneOrAreRefused) {
  const TextCase cases[] = {
      {"an IANA name", "Europe/London", "Europe/London", 0},
      {"spaces around it", "  Asia/Kolkata ", "Asia/Kolkata", 330},
      {"half an hour west", "America/St_Johns", "America/St_Johns", -210},
      {"whole hours east", "+1", "UTC+1", 60},
      {"hours and minutes west", "-5:30", "UTC-5:30", -330},
      {"decimal hours, no sign", "5.5", "UTC+5:30", 330},
      {"UTC before the offset", "UTC-7", "UTC-7", -420},
      {"GMT before the offset", "gmt+10", "UTC+10", 600},
      {"a zero offset", "+0", "UTC", 0},
      {"the last offset allowed", "-15:00", "UTC-15", -900},
      {"an unknown name", "Mars/Olympus_Mons", nullptr, 0},
      {"beyond fifteen hours", "+16", nullptr, 0},
      {"minutes past 59", "5:75", nullptr, 0},
      {"one digit of minutes", "+1:5", nullptr, 0},
      {"a dot with no digits", "5.", nullptr, 0},
      {"two signs", "--1", nullptr, 0},
      {"UTC and no sign (POSIX reads it west)", "UTC5", nullptr, 0},
      {"a word", "summer", nullptr, 0},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<Zone> zone = zone_from_text(c.text);
    // The ASSERT also keeps the lines below from reading a zone that was not made.
    ASSERT_EQ(zone.has_value(), c.name != nullptr);
    if (!zone) continue;
    // The name is a normal form and not the text as typed: "5.5" gives "UTC+5:30" and "-15:00"
    // gives "UTC-15".
    EXPECT_EQ(zone_name(*zone), c.name);
    // The leading :: is needed because std::chrono, opened above, has a local_time of its own.
    // Mid-January shows the northern zones at their winter offsets.
    EXPECT_EQ(::local_time(*zone, utc(2026, 1, 15, 12)).offset, minutes{c.offset});
  }
}

TEST(Zone, TheSystemZoneFollowsTz) {
  const char* before = std::getenv("TZ");
  // The text is copied because setenv() may invalidate what getenv() returned; afterwards the
  // pointer serves only to tell whether TZ was set.
  const std::string saved = before ? before : "";
  setenv("TZ", ":America/Denver", 1);
  // The colon that POSIX allows before a zone name is not part of the name.
  EXPECT_EQ(zone_name(*zone_from_text("system")), "America/Denver");
  setenv("TZ", "/usr/share/zoneinfo/Australia/Lord_Howe", 1);
  // A full path into the zone database is cut down to the zone's name.
  EXPECT_EQ(zone_name(*zone_from_text("")), "Australia/Lord_Howe");
  // The environment belongs to the whole process, so TZ is put back for the tests that follow.
  // EXPECT, unlike ASSERT, lets a failed check above still reach this.
  if (before)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
}

struct ClockCase {
  const char* label;
  const char* zone;
  LocalClock reading;
  UtcTime instant;  // the instant the reading is taken as
};

TEST(Zone, ClockReadingsAroundTheChanges) {
  // London's clocks jump from 01:00 to 02:00 in March, so 01:30 never shows and is taken as the
  // moment of the jump, 01:00 UTC. In October 01:30 shows twice, at 00:30 and 01:30 UTC, and the
  // first counts. Lord Howe goes back by only half an hour, from +11 to +10:30: its first 01:45 is
  // 14:45 UTC the day before, its second 15:15.
  const ClockCase cases[] = {
      {"London noon in winter", "Europe/London", clock_reading(2026, 1, 10, 12),
       utc(2026, 1, 10, 12)},
      {"London noon in summer", "Europe/London", clock_reading(2026, 7, 10, 12),
       utc(2026, 7, 10, 11)},
      {"London's skipped 01:30 is the change", "Europe/London", clock_reading(2026, 3, 29, 1, 30),
       utc(2026, 3, 29, 1)},
      {"London's repeated 01:30 is the earlier", "Europe/London",
       clock_reading(2026, 10, 25, 1, 30), utc(2026, 10, 25, 0, 30)},
      {"Lord Howe's repeated 01:45 is the earlier", "Australia/Lord_Howe",
       clock_reading(2026, 4, 5, 1, 45), utc(2026, 4, 4, 14, 45)},
      {"St John's in summer", "America/St_Johns", clock_reading(2026, 7, 1, 12),
       utc(2026, 7, 1, 14, 30)},
      {"Denver's summer beyond 2037", "America/Denver", clock_reading(2050, 7, 1, 12),
       utc(2050, 7, 1, 18)},
      {"Santiago's winter beyond 2037", "America/Santiago", clock_reading(2050, 4, 8, 12),
       utc(2050, 4, 8, 16)},
      {"a fixed offset", "-5:30", clock_reading(2026, 7, 1, 12), utc(2026, 7, 1, 17, 30)},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.label);
    const Zone zone = *zone_from_text(c.zone);
    EXPECT_EQ(utc_of_local(zone, c.reading), c.instant);
  }
}

struct LocalCase {
  const char* label;
  const char* zone;
  UtcTime instant;
  // Minutes east of UTC, with any summer time already included: London has 0 in winter and 60 in
  // summer.
  int offset;  // minutes
  bool summer;
  const char* abbreviation;
};

TEST(Zone, LocalTimeWithSummerTime) {
  // Southern zones have summer time in January. Lord Howe's adds 30 minutes to its standard 630,
  // and its abbreviations are plain offsets. The dates in 2050 and 2060 need the zone's rule for
  // later years, as no listed change reaches them.
  const LocalCase cases[] = {
      {"London in winter", "Europe/London", utc(2026, 1, 10, 12), 0, false, "GMT"},
      {"London a second after the change", "Europe/London", utc(2026, 3, 29, 1) + seconds{1}, 60,
       true, "BST"},
      {"London beyond 2037", "Europe/London", utc(2050, 7, 1, 0), 60, true, "BST"},
      {"Sydney in January", "Australia/Sydney", utc(2026, 1, 10, 0), 660, true, "AEDT"},
      {"Lord Howe's half hour", "Australia/Lord_Howe", utc(2026, 1, 10, 0), 660, true, "+11"},
      {"Lord Howe beyond 2037", "Australia/Lord_Howe", utc(2060, 7, 1, 0), 630, false, "+1030"},
      {"Kolkata", "Asia/Kolkata", utc(2026, 7, 1, 0), 330, false, "IST"},
      {"a fixed offset", "UTC-7", utc(2026, 7, 1, 0), -420, false, "UTC-7"},
  };
  for (const LocalCase& c : cases) {
    SCOPED_TRACE(c.label);
    const LocalTime local = ::local_time(*zone_from_text(c.zone), c.instant);
    EXPECT_EQ(local.offset, minutes{c.offset});
    EXPECT_EQ(local.summer_time, c.summer);
    EXPECT_STREQ(local.abbreviation, c.abbreviation);
    // The clock must be the instant moved by exactly the offset reported with it, so the two
    // fields cannot disagree.
    EXPECT_EQ(local.clock.time_since_epoch(), c.instant.time_since_epoch() + local.offset);
  }
}

TEST(Zone, NoonOfTheDaysOfAChange) {
  const Zone london = *zone_from_text("Europe/London");
  // The change falls between midnight and noon, so the two have different offsets. In spring they
  // are 11 hours apart, midnight still at +0 and noon at +1; in autumn 13 hours, with midnight at
  // +1 falling at 23:00 UTC the day before.
  const year_month_day spring{year{2026} / 3 / 29}, autumn{year{2026} / 10 / 25};
  EXPECT_EQ(local_noon(london, spring), utc(2026, 3, 29, 11));
  EXPECT_EQ(local_midnight(london, spring), utc(2026, 3, 29, 0));
  EXPECT_EQ(local_noon(london, autumn), utc(2026, 10, 25, 12));
  EXPECT_EQ(local_midnight(london, autumn), utc(2026, 10, 24, 23));
}

}  // namespace
