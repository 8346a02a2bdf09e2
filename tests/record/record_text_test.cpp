// The layout of a night's record: 88 characters at fixed columns.
#include "record/night_encoding.h"

#include <gtest/gtest.h>

#include <string>


namespace {

// A night's record of an ordinary evening; single fields are changed by the tests.
NightRecord ordinary_night() {
  // The values all differ, so two fields written in each other's place would show in the full-line
  // comparison.
  NightRecord record;
  record.day_label = 14;
  record.sun_ra_hours = 5.54f;
  record.sun_dec_degrees = 23.29f;
  record.sunset_pm = 7.82f;
  record.sunrise_am = 5.47f;
  record.twilight_end_pm = 9.54f;
  record.twilight_begin_am = 3.75f;
  record.moon_ra_hours = 22.69f;
  record.moon_dec_degrees = -5.48f;
  record.moon_age_days = 21.02f;
  record.moon_aspect_degrees = 256.31f;
  record.moon_event_mark = "  R";
  record.moon_event_time = 12.02f;
  record.moon_event_half = " a.m.";
  return record;
}

// Columns counted from 1, as the chart reads them.
std::string columns(const std::string& text, std::size_t first, std::size_t last) {
  // Both ends are included: columns 18 to 24 become substr(17, 7).
  return text.substr(first - 1, last - first + 1);
}

TEST(NightRecordText, FieldsStandAtTheirColumns) {
  const std::string text = night_record_text(ordinary_night());
  EXPECT_EQ(text,
            " 14   5.54  23.29   7.82   5.47   9.54   3.75  22.69  -5.48  21.02 256.31  R"
            "  12.02 a.m.");
  ASSERT_EQ(text.size(), 88u);
  EXPECT_EQ(columns(text, 1, 3), " 14");
  EXPECT_EQ(columns(text, 18, 24), "   7.82");
  EXPECT_EQ(columns(text, 46, 52), "  22.69");
  EXPECT_EQ(columns(text, 74, 76), "  R");
  EXPECT_EQ(columns(text, 77, 83), "  12.02");
  EXPECT_EQ(columns(text, 84, 88), " a.m.");
}

TEST(NightRecordText, NumberFieldExamples) {
  struct Case {
    const char* what;
    float value;
    const char* field;
  };
  const Case cases[] = {
      {"5.75", 5.75f, "   5.75"},
      {"-5.4", -5.4f, "  -5.40"},
      {"0.5", 0.5f, "   0.50"},
      {"-0.25", -0.25f, "  -0.25"},
      {"0.999", 0.999f, "   1.00"},
      {"a sunset at 17:42", 17 + 42 / 60.0f - 12, "   5.70"},
      {"a declination of -23.44", -23.44f, " -23.44"},
      {"a right ascension of 97.5 degrees", 97.5f / 15, "   6.50"},
  };
  for (const Case& c : cases) {
    NightRecord record = ordinary_night();
    record.sunset_pm = c.value;
    EXPECT_EQ(columns(night_record_text(record), 18, 24), c.field) << c.what;
  }
  NightRecord record = ordinary_night();
  record.sunrise_am = 6 + 3 / 60.0f;
  EXPECT_EQ(columns(night_record_text(record), 25, 31), "   6.05") << "a sunrise at 6:03";
}

// The mark, time and half are written as they stand in the record, with no conversion between
// them: 12.5 stays 12.50 in either half of the day. The caller must therefore supply a time that
// is already on the 12-hour clock.
TEST(NightRecordText, MoonEventExamples) {
  struct Case {
    const char* mark;
    float time;
    const char* half;
    const char* columns_74_to_88;
  };
  const Case cases[] = {
      {"  R", 12.5f, " a.m.", "  R  12.50 a.m."},  // rising at 0:30
      {"  S", 1.25f, " p.m.", "  S   1.25 p.m."},  // setting at 13:15
      {"  S", 12.5f, " p.m.", "  S  12.50 p.m."},  // setting at 12:30
      {"  S", 9.5f, " p.m.", "  S   9.50 p.m."},   // setting at 21:30
  };
  for (const Case& c : cases) {
    NightRecord record = ordinary_night();
    record.moon_event_mark = c.mark;
    record.moon_event_time = c.time;
    record.moon_event_half = c.half;
    EXPECT_EQ(columns(night_record_text(record), 74, 88), c.columns_74_to_88);
  }
}

// A label too long for its field loses its leading digits, so different labels can print alike. A
// positive one keeps its last three digits, 1005 giving 005; a negative one keeps its sign and
// last two, -123 giving -23. The label is first brought to a whole number, 1.5 giving 2. The float
// nearest 1e30 is a whole number ending in 040, which is why that case expects those digits.
TEST(NightRecordText, DayLabelsKeepTheirThreeColumns) {
  struct Case {
    float label;
    const char* text;
  };
  const Case cases[] = {{7, "  7"},     {23, " 23"},    {32, " 32"},      {999, "999"},
                        {-99, "-99"},   {1.5f, "  2"},  {1000, "000"},    {1005, "005"},
                        {100031, "031"}, {-100, "-00"}, {-123, "-23"},    {1e30f, "040"}};
  for (const Case& c : cases) {
    NightRecord record = ordinary_night();
    record.day_label = c.label;
    const std::string text = night_record_text(record);
    EXPECT_EQ(text.size(), 88u) << c.label;
    EXPECT_EQ(columns(text, 1, 3), c.text) << c.label;
    // The next field must not move: a label that spilled over would shift all the columns after
    // it.
    EXPECT_EQ(columns(text, 4, 10), "   5.54") << c.label;
  }
}

}  // namespace
