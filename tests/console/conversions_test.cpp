// Text to number, the date text and the small text operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "console/conversions.h"
#include "base/failure.h"
#include "platform/clock.h"

namespace {

// One text, the exact single it must give, and what the row shows.
struct NumberCase {
  const char* text;
  float value;
  const char* shows;
};

TEST(NumberFromText, ReadsTheNumberAtTheStart) {
  // The values are compared exactly, without a tolerance. Blanks, tabs, CR and LF are skipped even
  // between digits, so "1 2" is 12, and reading stops at the first character that cannot continue
  // the number. An octal example: "&17" is 1 * 8 + 7 = 15, while "&18" stops before the 8 and
  // gives 1.
  const NumberCase cases[] = {
      {" -84.3", -84.3f, "a blank before the sign"},
      {"12abc", 12.0f, "the rest after the number is ignored"},
      {"1 2", 12.0f, "blanks inside the number do not count"},
      {"\t1\r\n2 . 5", 12.5f, "tabs, CR and LF do not count either"},
      {"5.5E1", 55.0f, "an exponent"},
      {"5.5e1", 55.0f, "a lower-case exponent letter"},
      {"1D2", 100.0f, "D is an exponent letter too"},
      {"25E-1", 2.5f, "a negative exponent"},
      {"2E+1", 20.0f, "an exponent with a plus sign"},
      {"7E", 7.0f, "an exponent letter without digits is ignored"},
      {"7E-", 7.0f, "an exponent sign without digits is ignored"},
      {"3:15", 3.0f, "the colon ends the number"},
      {"1.2.3", 1.2f, "a second point ends the number"},
      {"+5", 5.0f, "a plus sign"},
      {".5", 0.5f, "a point first"},
      {"-.25", -0.25f, "a minus and a point"},
      {"5.", 5.0f, "a point last"},
      {"0000042", 42.0f, "leading zeros"},
      {"0.000000000000000000000000000000000000000000012345", 1.2345e-44f, "leading zeros after the point"},
      {"3.4E38", 3.4e38f, "near the largest single"},
      {"340282346638528859811704183484516925440", std::numeric_limits<float>::max(), "the largest single in digits"},
      {"1E-50", 0.0f, "too small for a single gives 0"},
      {"1E-999999999", 0.0f, "a huge negative exponent gives 0 at once"},
      {"0E999999999", 0.0f, "zero with a huge exponent is still 0"},
      {"W", 0.0f, "a letter: no number"},
      {"", 0.0f, "the empty text"},
      {" ", 0.0f, "a single blank"},
      {".", 0.0f, "a lone point"},
      {"abc", 0.0f, "letters"},
      {"-", 0.0f, "a lone minus sign"},
      {"E5", 0.0f, "an exponent without digits before it"},
      {"&H1F", 31.0f, "hexadecimal"},
      {"&hff", 255.0f, "hexadecimal in lower case"},
      {"& H 1 F", 31.0f, "hexadecimal with blanks"},
      {"&H1FG", 31.0f, "hexadecimal up to the first non-digit"},
      {"&HFFFFFF", 16777215.0f, "the largest exactly held hexadecimal number"},
      {"&H1000001", 16777216.0f, "a longer one is rounded to the nearest single"},
      {"&O17", 15.0f, "octal with &O"},
      {"&17", 15.0f, "octal with & and a digit"},
      {"&18", 1.0f, "octal up to the first non-octal digit"},
      {"&H", 0.0f, "&H without digits"},
      {"&", 0.0f, "a lone &"},
      {"&X1", 0.0f, "& and neither H, O nor a digit"},
  };
  for (const NumberCase& row : cases) {
    EXPECT_EQ(number_from_text(row.text), row.value) << '"' << row.text << "\": " << row.shows;
  }
}

TEST(NumberFromText, RoundsToTheNearestSingle) {
  // 0.1 is not a single: the text gives the nearest one, as the compiler's 0.1f does.
  EXPECT_EQ(number_from_text("0.1"), 0.1f);
  // 16777217 lies halfway between 16777216 and 16777218: ties go to the even one.
  EXPECT_EQ(number_from_text("16777217"), 16777216.0f);
  // A digit far beyond the seventh still decides the rounding.
  EXPECT_EQ(number_from_text("16777217.000000000000000000001"), 16777218.0f);
}

// Since -0.0 == 0.0, a comparison of values would not notice the sign; signbit does. The second
// text reaches zero by being too small for a single.
TEST(NumberFromText, NegativeResultsHaveNoNegativeZero) {
  EXPECT_FALSE(std::signbit(number_from_text("-0")));
  EXPECT_FALSE(std::signbit(number_from_text("-1E-60")));
}

// The size of the whole value decides, not the exponent alone: "0.00001E44" is 1E39 and too large,
// while "0E999999999" in the table above is 0. Hexadecimal and octal texts have the same limit.
TEST(NumberFromText, ValueBeyondSinglePrecisionOverflows) {
  const char* overflowing[] = {
      "3.5E38",      "-3.5E38",     "1E39",  "1E999999999", "99999999999999999999999999999999999999999",
      "0.00001E44",  "&H100000000000000000000000000000000",   "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
      "&O7777777777777777777777777777777777777777777777",    "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
  };
  for (const char* text : overflowing) {
    try {
      number_from_text(text);
      // Reached only when no failure was thrown; it records the error and lets the loop go on to
      // the next text.
      ADD_FAILURE() << '"' << text << "\" gave no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.message, "Overflow") << text;
      // The place must quote the text that overflowed, so that the report shows which input was
      // wrong.
      EXPECT_NE(failure.where.find(text), std::string::npos) << failure.where;
    }
  }
}

TEST(NumberFromText, ManyDigitsDoNotHang) {
  // A reply is at most 255 characters, but a file item has no limit.
  const std::string zeros(100000, '0');
  // The 1 stands at decimal place 100001, so the value is 10^(100005 - 100001) = 10^4. Neither the
  // long run of zeros nor the large exponent may be judged without the other.
  EXPECT_EQ(number_from_text("." + zeros + "1E100005"), 1e4f);
  EXPECT_EQ(number_from_text(zeros + "7"), 7.0f);
  // Here the zeros follow a 1 and do count: 10^100000 overflows.
  EXPECT_THROW(number_from_text("1" + zeros), Failure);
}

// Month and day are padded to two digits, which gives the parts fixed places: in "01-05-2001" the
// day starts at position 4, counted from 1, and the year is the last four characters.
TEST(DateText, GivenDateIsMonthDayYear) {
  EXPECT_EQ(date_text(ClockDate{1990, 6, 14}), "06-14-1990");
  const std::string date = date_text(ClockDate{2001, 1, 5});
  EXPECT_EQ(date, "01-05-2001");
  EXPECT_EQ(right_part(date, 4), "2001");
  EXPECT_EQ(left_part(date, 2), "01");
  EXPECT_EQ(middle_part(date, 4, 2), "05");
}

TEST(FailureReport, FailThrowsItsMessageAndPlace) {
  try {
    fail("Disk full", "writing SUN.TWI");
    // Reached only if fail() comes back to its caller, which it must not do.
    ADD_FAILURE() << "fail() returned";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.message, "Disk full");
    EXPECT_EQ(failure.where, "writing SUN.TWI");
  }
}

TEST(TextParts, UpperCaseChangesOnlyLetters) {
  // The byte \xe9 is outside ASCII and must stay as it is, while the z after it still changes.
  EXPECT_EQ(upper_case("Atlanta, ga 30303 \xe9z"), "ATLANTA, GA 30303 \xe9Z");
  EXPECT_EQ(upper_case(""), "");
}

// The result is computed when the table is built, before the loop runs, so a part function that
// threw would end the whole test and not just its row.
struct PartCase {
  std::string result;
  const char* expected;
  const char* shows;
};

// Asking for more than the text holds gives what there is, and a start beyond the end gives the
// empty text; neither is a failure. "SUN.TWI" has 7 characters, so position 7 is the last "I" and
// position 8 gives nothing.
TEST(TextParts, LeftRightAndMiddle) {
  const PartCase cases[] = {
      {left_part("SUN.TWI", 3), "SUN", "the first three"},
      {left_part("SUN", 5), "SUN", "left: fewer characters than asked"},
      {left_part("SUN", 0), "", "left: none asked"},
      {right_part("SUN.TWI", 3), "TWI", "the last three"},
      {right_part("SUN", 5), "SUN", "right: fewer characters than asked"},
      {right_part("SUN", 0), "", "right: none asked"},
      {middle_part("SUN.TWI", 4, 1), ".", "one from position 4"},
      {middle_part("SUN.TWI", 1, 3), "SUN", "from the first character"},
      {middle_part("SUN.TWI", 5, 10), "TWI", "the text ends first"},
      {middle_part("SUN.TWI", 7, 1), "I", "the last position"},
      {middle_part("SUN.TWI", 8, 1), "", "beyond the end"},
      {middle_part("", 1, 1), "", "the empty text"},
  };
  for (const PartCase& row : cases) {
    EXPECT_EQ(row.result, row.expected) << row.shows;
  }
}

}  // namespace
