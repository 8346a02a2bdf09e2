// A night's record: the chart's values read from any record text, and records written from
// fuzzed numbers. The whole input is read as a record text; its first 48 bytes are also the
// bits of the twelve numbers of a NightRecord and the byte after them chooses its moon event
// mark and half.
#include <array>
#include <cmath>

#include "record/night_values.h"
#include "record/night_encoding.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t record_characters = 88;  // a report line without its CR LF
// What a "####.##" field holds: from -999.99 to 9999.99.
constexpr double lowest_field_value = -999.99;
constexpr double highest_field_value = 9999.99;
// Values like the report's, whose fields start with a blank and whose stretches the chart reads
// whole: within (-9.99, 99.99), and within (-99.99, 999.99) for the fields it does not read.
constexpr double read_low = -9.99, read_high = 99.99;
constexpr double field_low = -99.99, field_high = 999.99;
constexpr double two_decimals = 0.005 + 1e-5;  // half a hundredth, and the float's rounding
constexpr double one_decimal = 0.1 + 1e-5;     // a tenth cut off, and the rounding before it

// A fuzzed number as a value its field holds: as it is when it fits, else folded into the range.
float field_value(float raw) {
  if (!std::isfinite(raw)) return 0;
  if (raw >= lowest_field_value && raw <= highest_field_value) return raw;
  return static_cast<float>(
      lowest_field_value + std::fmod(std::fabs(double{raw}), highest_field_value - lowest_field_value));
}

NightRecord record_of(FuzzBytes bits) {
  NightRecord record;
  const float label = bits.float_bits();
  record.day_label = std::isfinite(label) ? label : 1;  // any label a run can reach
  for (float* value : {&record.sun_ra_hours, &record.sun_dec_degrees, &record.sunset_pm,
                       &record.sunrise_am, &record.twilight_end_pm, &record.twilight_begin_am,
                       &record.moon_ra_hours, &record.moon_dec_degrees, &record.moon_age_days,
                       &record.moon_aspect_degrees, &record.moon_event_time})
    *value = field_value(bits.float_bits());
  const std::uint8_t choice = bits.byte();
  record.moon_event_mark = choice & 1 ? "  S" : "  R";
  record.moon_event_half = choice & 2 ? " a.m." : " p.m.";
  return record;
}

bool within(double value, double low, double high) { return value > low && value < high; }

bool report_like(const NightRecord& r) {
  for (float value : {r.sunset_pm, r.sunrise_am, r.twilight_end_pm, r.twilight_begin_am,
                      r.moon_event_time})
    if (!within(value, read_low, read_high)) return false;
  for (float value : {r.sun_ra_hours, r.sun_dec_degrees, r.moon_ra_hours, r.moon_dec_degrees,
                      r.moon_age_days, r.moon_aspect_degrees})
    if (!within(value, field_low, field_high)) return false;
  return true;
}

bool near(double read, double written, double tolerance) {
  return std::fabs(read - written) <= tolerance;
}

// The chart reads back what a record of values like the report's holds: the moon's event, and
// the times with two decimals after a one-digit day label, one (cut off) after a longer one;
// a morning moon time 12 hours on, one in the hour after noon (12.xx p.m.) 12 hours back.
void check_read_back(const NightRecord& record, const std::string& line) {
  const std::size_t leading_blanks = line.find_first_not_of(' ');
  const NightValues values = night_values(std::string_view(line).substr(leading_blanks));
  if (!report_like(record)) return;
  FUZZ_CHECK(values.moon_sets == (record.moon_event_mark == "  S"));
  const double tolerance = leading_blanks == 2 ? two_decimals : one_decimal;
  FUZZ_CHECK(near(values.sunset_pm, record.sunset_pm, tolerance));
  FUZZ_CHECK(near(values.sunrise_am, record.sunrise_am, two_decimals));
  FUZZ_CHECK(near(values.twilight_end_pm, record.twilight_end_pm, tolerance));
  FUZZ_CHECK(near(values.twilight_begin_am, record.twilight_begin_am, tolerance));
  const double moon = values.moon_time, written = record.moon_event_time;
  if (record.moon_event_half == " a.m.")
    FUZZ_CHECK(near(moon, written, tolerance) || near(moon - 12, written, tolerance));
  else
    FUZZ_CHECK(near(moon, written, tolerance) || near(moon + 12, written, tolerance));
}

// The values of any text: finite numbers and at most two day digits, or "Overflow".
void check_values_of(std::string_view text) {
  try {
    const NightValues values = night_values(text);
    FUZZ_CHECK(values.day_digits.size() <= 2);
    for (float value : {values.sunset_pm, values.sunrise_am, values.twilight_end_pm,
                        values.twilight_begin_am, values.moon_time})
      FUZZ_CHECK(std::isfinite(value));
  } catch (const Failure& failure) {
    expect_failure(failure, {"Overflow"});
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text{reinterpret_cast<const char*>(data), size};
  check_values_of(text);

  const NightRecord record = record_of(FuzzBytes{text});
  const std::string line = night_record_text(record);
  FUZZ_CHECK(line.size() == record_characters);
  check_read_back(record, line);
  return 0;
}
