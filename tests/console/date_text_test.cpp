// Dates and date-times as people write them: accepted texts with their values, refused ones
// with their lines.
#include "console/date_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DateAndTimeText, AcceptedDates) {
  struct Case {
    const char* text;
    year_month_day date;
  };
  // 2000 is a leap year because it divides by 400. The comma form allows one-digit months and days
  // and blanks around its numbers.
  const Case cases[] = {
      {"2026-12-01", 2026y / December / 1},   {"2024-02-29", 2024y / February / 29},
      {"2000-02-29", 2000y / February / 29},  {"0001-01-01", 1y / January / 1},
      {"2026,12,1", 2026y / December / 1},     {" 2026 , 2 , 28 ", 2026y / February / 28},
      {"9999-12-31", 9999y / December / 31},
  };
  for (const Case& c : cases) {
    const DateReading reading = read_date(c.text);
    // The date is dereferenced next, so an unread text has to end the test here.
    ASSERT_TRUE(reading.date.has_value()) << c.text << ": " << reading.error;
    EXPECT_EQ(*reading.date, c.date) << c.text;
  }
}

TEST(DateAndTimeText, RefusedDates) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Two kinds of refusal: no_day is for a text whose three numbers were read but name no date,
  // unread for a text of the wrong shape.
  constexpr const char* no_day = "is no day of the calendar";
  constexpr const char* unread = "cannot read";
  // 1,12,2026 is taken in the order year, month, day, so it fails as day 2026 of December in year
  // 1. 1990-6-14 is unread because the dashed form wants two digits for the month, while commas do
  // not. Year 0 is refused though year 1 is accepted.
  const Case cases[] = {
      {"2026-02-30", no_day}, {"2026,2,30", no_day},   {"1900-02-29", no_day},
      {"2023-04-31", no_day}, {"1990-13-01", no_day},  {"0000-01-01", no_day},
      {"1,12,2026", no_day},  {"2026-00-10", no_day},  {"1990-6-14", unread},
      {"20230101", unread},   {"2023-01-1x", unread},  {"", unread},
      {"2026,12", unread},    {"2026,12,1,5", unread}, {"2026,-1,5", unread},
      {"2026-12-01x", unread}, {"tomorrow", unread},
  };
  for (const Case& c : cases) {
    const DateReading reading = read_date(c.text);
    EXPECT_FALSE(reading.date.has_value()) << c.text;
    // The refused text is quoted back as typed, so the empty one must show up as a pair of quotes.
    EXPECT_NE(reading.error.find(std::string("\"") + c.text + "\""), std::string::npos)
        << c.text << ": " << reading.error;
    EXPECT_NE(reading.error.find(c.why), std::string::npos) << c.text << ": " << reading.error;
  }
  EXPECT_EQ(read_date("x").error,
            "cannot read \"x\" as a date: use YYYY-MM-DD (2026-12-01) or Y,M,D (2026,12,1)");
}

TEST(DateAndTimeText, DateTimesWithAndWithoutOffset) {
  struct Case {
    const char* text;
    year_month_day date;
    seconds time_of_day;
    // An empty offset means none was written, which is different from the zero offset that Z
    // gives.
    std::optional<minutes> offset;
  };
  // Date and time stay as written and are not shifted by the offset: 23:59:59+01:00 on 1 July
  // remains 1 July, 23:59:59. The sign of an offset covers its minutes too, so -05:30 is -330
  // minutes.
  const Case cases[] = {
      {"2026-12-01T22:30", 2026y / December / 1, 22h + 30min, std::nullopt},
      {"2026-12-01 22:30:15", 2026y / December / 1, 22h + 30min + 15s, std::nullopt},
      {"2026-12-01T00:00Z", 2026y / December / 1, 0s, 0min},
      {"2026-07-01T23:59:59+01:00", 2026y / July / 1, 23h + 59min + 59s, 60min},
      {"2026-07-01T04:00-0700", 2026y / July / 1, 4h, -7h},
      {"2026-07-01T04:00-05:30", 2026y / July / 1, 4h, -(5h + 30min)},
      {"2026-07-01T04:00+05", 2026y / July / 1, 4h, 5h},
  };
  for (const Case& c : cases) {
    const DateTimeReading reading = read_date_time(c.text);
    ASSERT_TRUE(reading.time.has_value()) << c.text << ": " << reading.error;
    EXPECT_EQ(reading.time->date, c.date) << c.text;
    EXPECT_EQ(reading.time->time_of_day, c.time_of_day) << c.text;
    EXPECT_EQ(reading.time->offset, c.offset) << c.text;
  }
}

TEST(DateAndTimeText, RefusedDateTimes) {
  // Among these, hour 24, minute 60, second 61 and an offset of 16 hours are beyond their ranges;
  // the others lack a part, put a blank before Z or give the offset a single digit.
  for (const char* text : {"2026-12-01", "22:30", "2026-12-01T24:00", "2026-12-01T22:60",
                           "2026-12-01T22", "2026-12-01T22:30+16:00", "2026-12-01T22:30 Z",
                           "2026-12-01T22:30:61", "2026-12-01T22:30+1"}) {
    const DateTimeReading reading = read_date_time(text);
    EXPECT_FALSE(reading.time.has_value()) << text;
    EXPECT_TRUE(reading.error.starts_with(std::string("cannot read \"") + text + "\""))
        << text << ": " << reading.error;
  }
  // A well-formed date-time on an impossible day gets the calendar message, as a date alone does.
  EXPECT_NE(read_date_time("2026-02-30T22:00").error.find("is no day of the calendar"),
            std::string::npos);
}

}  // namespace
