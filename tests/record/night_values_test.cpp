/*
 * Checks how night_values turns one night's record text back into numbers for the chart. Most
 * tests start from a default ReportLineValues, change the fields at issue and pass it through
 * values_of, which lays out the line, takes its record text and reads that. The moon's time comes
 * back in hours after noon, while the morning times stay in clock hours as written. The length of
 * the day label decides how many decimals survive. The last two tests hand altered text straight
 * to night_values: missing columns give zeros, but a number too large for a float throws a
 * Failure.
 */
#include "record/night_values.h"

#include <gtest/gtest.h>

#include "base/failure.h"
#include "tests/support/report_line.h"

namespace {

NightValues values_of(const ReportLineValues& line) {
  return night_values(record_text_of(report_line(line)));
}

// The other tests rely on report_line placing its values as the file does, so its layout is pinned
// first. Positions here count from 0: substr(17, 7) is columns 18 to 24, the sunset.
TEST(NightValues, ReportLineMatchesTheFileLayout) {
  const std::string line = report_line({});
  // This has to stop the test on a short line, because substr throws when its start lies past the
  // end.
  ASSERT_EQ(line.size(), 88u);
  EXPECT_EQ(line.substr(0, 3), " 15");
  EXPECT_EQ(line.substr(17, 7), "   5.50");
  EXPECT_EQ(line.substr(73, 3), "  S");
  EXPECT_EQ(line.substr(76, 7), "  10.50");
  EXPECT_EQ(line.substr(83, 5), " p.m.");
}

// Days 1 to 9 read the whole field; days 10 to 99 stop one column short, so the evening times,
// the twilight times and the moon time keep one decimal. The sunrise keeps both in either case.
TEST(NightValues, DecimalsReadForOneAndTwoDigitDays) {
  ReportLineValues line;
  line.sunset_pm = 5.38;
  line.sunrise_am = 6.05;
  line.twilight_end_pm = 7.16;
  line.twilight_begin_am = 4.87;
  line.moon_event_time = 9.25;

  line.day_label = 7;
  NightValues day7 = values_of(line);
  EXPECT_FLOAT_EQ(day7.sunset_pm, 5.38f);
  EXPECT_FLOAT_EQ(day7.sunrise_am, 6.05f);
  EXPECT_FLOAT_EQ(day7.twilight_end_pm, 7.16f);
  EXPECT_FLOAT_EQ(day7.twilight_begin_am, 4.87f);
  EXPECT_FLOAT_EQ(day7.moon_time, 9.25f);
  // The day number is the text's first two characters, so a one-digit day brings along the blank
  // after it.
  EXPECT_EQ(day7.day_digits, "7 ");

  line.day_label = 17;
  NightValues day17 = values_of(line);
  // The lost decimal is cut off, not rounded: 5.38 is read as 5.3, and 4.87 below as 4.8.
  EXPECT_FLOAT_EQ(day17.sunset_pm, 5.3f);
  EXPECT_FLOAT_EQ(day17.sunrise_am, 6.05f);
  EXPECT_FLOAT_EQ(day17.twilight_end_pm, 7.1f);
  EXPECT_FLOAT_EQ(day17.twilight_begin_am, 4.8f);
  EXPECT_FLOAT_EQ(day17.moon_time, 9.2f);
  EXPECT_EQ(day17.day_digits, "17");
}

TEST(NightValues, MoonEventAndMorningShift) {
  struct Row {
    const char* what;
    int day;
    const char* mark;
    double time;
    const char* half;
    bool sets;
    float moon_time;
  };
  const Row rows[] = {
      {"day 5, rising in the evening", 5, "  R", 9.5, " p.m.", false, 9.5f},
      {"day 5, rising in the morning", 5, "  R", 9.5, " a.m.", false, 21.5f},
      {"day 5, rising after midnight, written 12.50", 5, "  R", 12.5, " a.m.", false, 12.5f},
      {"day 15, one decimal, evening", 15, "  R", 9.25, " p.m.", false, 9.2f},
      {"day 15, one decimal, morning", 15, "  R", 9.25, " a.m.", false, 21.2f},
      {"day 5, setting", 5, "  S", 10.5, " p.m.", true, 10.5f},
      {"day 25, setting in the morning", 25, "  S", 1.75, " a.m.", true, 13.7f},
      {"day 25, setting at 12.xx p.m. written as a.m.", 25, "  S", 12.25, " a.m.", true, 12.2f},
      {"day 5, setting at 12:30 p.m., before the chart's top", 5, "  S", 12.5, " p.m.", true, 0.5f},
      {"day 5, rising at 12:15 p.m.", 5, "  R", 12.25, " p.m.", false, 0.25f},
  };
  for (const Row& row : rows) {
    ReportLineValues line;
    line.day_label = row.day;
    line.moon_event_mark = row.mark;
    line.moon_event_time = row.time;
    line.moon_event_half = row.half;
    const NightValues values = values_of(line);
    EXPECT_EQ(values.moon_sets, row.sets) << row.what;
    EXPECT_FLOAT_EQ(values.moon_time, row.moon_time) << row.what;
  }
}

// A day label of three digits leaves no leading blank; its night is read from the same columns
// as a two-digit day's, and its day number shows the label's first two digits.
TEST(NightValues, ThreeDigitDayLabelIsReadLikeATwoDigitOne) {
  ReportLineValues line;
  line.sunset_pm = 5.38;
  line.sunrise_am = 6.05;
  line.twilight_end_pm = 7.16;
  line.twilight_begin_am = 4.87;
  line.moon_event_mark = "  S";
  line.moon_event_time = 1.75;
  line.moon_event_half = " a.m.";
  line.day_label = 45;
  const NightValues two_digits = values_of(line);
  line.day_label = 103;
  const NightValues three_digits = values_of(line);

  EXPECT_EQ(three_digits.day_digits, "10");
  EXPECT_FLOAT_EQ(three_digits.sunset_pm, 5.3f);
  EXPECT_FLOAT_EQ(three_digits.sunrise_am, 6.05f);
  EXPECT_FLOAT_EQ(three_digits.twilight_end_pm, 7.1f);
  EXPECT_FLOAT_EQ(three_digits.twilight_begin_am, 4.8f);
  EXPECT_TRUE(three_digits.moon_sets);
  EXPECT_FLOAT_EQ(three_digits.moon_time, 13.7f);
  EXPECT_EQ(three_digits.sunset_pm, two_digits.sunset_pm);
  EXPECT_EQ(three_digits.moon_time, two_digits.moon_time);

  line.moon_event_mark = "  R";
  line.moon_event_time = 9.5;
  line.moon_event_half = " p.m.";
  const NightValues rising = values_of(line);
  EXPECT_FALSE(rising.moon_sets);
  EXPECT_FLOAT_EQ(rising.moon_time, 9.5f);
}

TEST(NightValues, ShortAndEmptyRecordTexts) {
  const std::string text = record_text_of(report_line({}));  // day 15: the "S" is at 75
  // These 73 characters end before the "S", and a missing mark gives false, the same as a rising.
  // The sunset stands earlier in the text and is still read.
  const NightValues short_of_mark = night_values(text.substr(0, 73));
  EXPECT_FALSE(short_of_mark.moon_sets);
  EXPECT_FLOAT_EQ(short_of_mark.sunset_pm, 5.5f);
  EXPECT_EQ(short_of_mark.moon_time, 0);

  // The mark is now present, but only one blank of the time field follows it, and a blank stretch
  // reads as 0.
  const NightValues short_of_time = night_values(text.substr(0, 76));
  EXPECT_TRUE(short_of_time.moon_sets);
  EXPECT_EQ(short_of_time.moon_time, 0);

  // Digits cut off in mid-field still count as a number. The half of the day is missing too, and
  // then no 12 hours are added.
  const NightValues partial_time = night_values(text.substr(0, 79));  // "10" of "10.50"
  EXPECT_FLOAT_EQ(partial_time.moon_time, 10);

  const NightValues empty = night_values("");
  EXPECT_EQ(empty.day_digits, "");
  EXPECT_EQ(empty.sunset_pm, 0);
  EXPECT_EQ(empty.sunrise_am, 0);
  EXPECT_EQ(empty.twilight_end_pm, 0);
  EXPECT_EQ(empty.twilight_begin_am, 0);
  EXPECT_EQ(empty.moon_time, 0);
  EXPECT_FALSE(empty.moon_sets);

  EXPECT_EQ(night_values("7").day_digits, "7");
}

TEST(NightValues, NumberBeyondSinglePrecisionIsAnOverflow) {
  std::string text = record_text_of(report_line({}));
  // Five characters replace five, so the later fields keep their places. 9E+99 is a well-formed
  // number, but a float ends near 3.4E+38.
  text.replace(17, 5, "9E+99");  // the sunset stretch of a two-digit day
  try {
    night_values(text);
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Overflow");
  }
}

}  // namespace
