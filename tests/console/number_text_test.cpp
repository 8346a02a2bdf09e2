// Number texts: the free number format and the fields "###" and "####.##", character for character.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "console/number_text.h"

namespace {

// The expected text includes the frame: a blank or a minus ahead of the digits and one blank after
// them.
struct FreeCase {
  float x;
  const char* text;
  const char* shows;
};

// The rows sit on both sides of the limits between the two forms. In their notes, e is the power
// of ten that goes with the significant digits read as a whole number: 0.0000123 is 123 times
// 10^-7 and stays plain, 0.00000123 is 123 times 10^-8 and does not. The count of whole digits
// limits the plain form too: 10000000 is 1 times 10^7 but has eight of them, so it becomes 1E+07.
TEST(FreeNumberText, PlainAndExponentForms) {
  const FreeCase cases[] = {
      {5.0f, " 5 ", "a whole number: blank, digit, blank"},
      {-0.25f, "-.25 ", "a negative value: the minus takes the blank's place, no 0 before the point"},
      {3.14159265f, " 3.141593 ", "pi keeps 7 significant digits"},
      {0.0f, " 0 ", "zero"},
      {-0.0f, " 0 ", "negative zero is written as zero"},
      {1234567.0f, " 1234567 ", "seven whole digits stay plain"},
      {12345678.0f, " 1.234568E+07 ", "eight whole digits: exponent form, the seventh digit rounded"},
      {0.1f, " .1 ", "0.1 is .1, not .1000000015"},
      {-0.5f, "-.5 ", "-0.5"},
      {100.0f, " 100 ", "trailing zeros of a whole number are written"},
      {12.5f, " 12.5 ", "point inside the digits"},
      {0.0000123f, " .0000123 ", "e = -7 is still plain"},
      {0.00000123f, " 1.23E-06 ", "e = -8 takes the exponent form"},
      {0.00000001f, " 1E-08 ", "a single digit has no point in exponent form"},
      {1000000.0f, " 1000000 ", "one million: the digit 1 and six zeros"},
      {10000000.0f, " 1E+07 ", "ten million"},
      {0.001f, " .001 ", "0.001"},
      {-12345678.0f, "-1.234568E+07 ", "negative exponent form"},
      {2.0f / 3.0f, " .6666667 ", "the seventh digit rounds up"},
      {0.01f, " .01 ", "0.00999999977648 carries through every digit"},
      {1e11f, " 1E+11 ", "99999997952 carries into the exponent"},
      {0.99999996f, " .9999999 ", "0.99999994039... keeps seven nines"},
      {std::numeric_limits<float>::max(), " 3.402823E+38 ", "the largest single"},
      {std::numeric_limits<float>::denorm_min(), " 1.401298E-45 ", "the smallest single"},
  };
  for (const FreeCase& row : cases) {
    EXPECT_EQ(free_number_text(row.x), row.text) << row.shows;
  }
}

// The number is first expanded to 16 significant digits and then cut to seven, with the first
// dropped digit deciding. Rounding therefore follows the value the single holds, not the literal
// in the source.
TEST(FreeNumberText, RoundsHalvesAwayFromZeroFromSixteenDigits) {
  // 1.0000005 as a single is 1.00000047683716: its 16-digit expansion rounds down to 1.
  EXPECT_EQ(free_number_text(1.0000005f), " 1 ");
  // 16777215 (2^24 - 1) drops exactly a 5: it rounds away from zero.
  EXPECT_EQ(free_number_text(16777215.0f), " 1.677722E+07 ");
  // Rounding works on the magnitude, so the negative twin gets the same digits, further from zero.
  EXPECT_EQ(free_number_text(-16777215.0f), "-1.677722E+07 ");
}

// The short texts keep the frame of ordinary numbers: the first place holds a blank or a minus,
// and a blank follows.
TEST(FreeNumberText, NonFiniteValuesGiveShortTexts) {
  EXPECT_EQ(free_number_text(std::numeric_limits<float>::infinity()), " Inf ");
  EXPECT_EQ(free_number_text(-std::numeric_limits<float>::infinity()), "-Inf ");
  EXPECT_EQ(free_number_text(std::numeric_limits<float>::quiet_NaN()), " NaN ");
}

// The pattern gives both width and decimals: "###" is 3 wide with none, "####.##" is 7 wide, the
// point included, with two. Unlike the free format, the text has no blank after it, only padding
// on the left.
struct FieldCase {
  float x;
  const char* pattern;
  const char* text;
  const char* shows;
};

TEST(FieldNumberText, RightAlignedWithHalvesAwayFromZero) {
  const FieldCase cases[] = {
      {7.0f, "###", "  7", "one digit, two blanks"},
      {23.0f, "###", " 23", "two digits, one blank"},
      {2.5f, "###", "  3", "2.5 rounds up, not to even"},
      {24.5f, "###", " 25", "24.5 rounds up, not to even"},
      {-2.5f, "###", " -3", "negative halves round away from zero"},
      {-0.3f, "###", " -0", "a negative value that rounds to 0 keeps its minus"},
      {0.0f, "###", "  0", "zero"},
      {-0.0f, "###", "  0", "negative zero has no minus"},
      {999.0f, "###", "999", "three digits fill the field"},
      {5.75f, "####.##", "   5.75", "two decimals"},
      {8.5f, "####.##", "   8.50", "decimals padded with zeros"},
      {-2.4f, "####.##", "  -2.40", "negative"},
      {0.5f, "####.##", "   0.50", "a 0 before the point below one"},
      {-0.001f, "####.##", "  -0.00", "a tiny negative value keeps its minus"},
      {0.125f, "####.##", "   0.13", "0.125 rounds up, not to even"},
      {0.996f, "####.##", "   1.00", "a carry into the whole digits"},
      {0.006f, "####.##", "   0.01", "a carry from the first dropped digit alone"},
      {0.005f, "####.##", "   0.00", "0.005 is 0.00499999988... as a single: rounds down"},
      {0.004f, "####.##", "   0.00", "rounds down to zero"},
      {99.995f, "####.##", " 100.00", "99.995 is 99.99500274... as a single: carries into a third digit"},
      {999.996f, "####.##", "1000.00", "a carry to one thousand fills the field exactly"},
      {999.995f, "####.##", " 999.99", "999.995 is 999.99499511... as a single: rounds down"},
      {9999.99f, "####.##", "9999.99", "the largest value that fits"},
  };
  // A failed row does not stop the loop, so the message names its value, its pattern and the
  // reason for the row.
  for (const FieldCase& row : cases) {
    EXPECT_EQ(field_number_text(row.x, row.pattern), row.text) << row.x << " with " << row.pattern << ": " << row.shows;
  }
}

// A text up to 4 characters too long is still written out, behind a percent sign that does not
// count towards the length. The length is taken after rounding: 999.5 fits "###" as it stands but
// becomes 1000, one too many. In "####.##", -1234567.00 has 11 characters against 7, the last
// length that is still written out.
TEST(FieldNumberText, PercentSignAheadOfAnOverfullText) {
  const FieldCase cases[] = {
      {1000.0f, "###", "%1000", "four digits in a field of three"},
      {-100.0f, "###", "%-100", "the minus makes it overfull"},
      {999.5f, "###", "%1000", "a carry makes it overfull"},
      {-999.996f, "####.##", "%-1000.00", "a carry to minus one thousand"},
      {-1000.0f, "####.##", "%-1000.00", "minus one thousand"},
      {12345.67f, "####.##", "%12345.67", "five whole digits"},
      {9999.995f, "####.##", "%10000.00", "9999.9951... carries to five whole digits"},
      {1234567.0f, "###", "%1234567", "overfull by exactly 4: still written out"},
      {-1234567.0f, "####.##", "%-1234567.00", "overfull by exactly 4 in the wide field"},
  };
  for (const FieldCase& row : cases) {
    EXPECT_EQ(field_number_text(row.x, row.pattern), row.text) << row.x << " with " << row.pattern << ": " << row.shows;
  }
}

// From 5 characters over, the exponent form replaces the written-out number: 12345678 has 8
// characters against 3. It is rounded to seven significant digits like the free format, but
// without that format's blanks on either side.
TEST(FieldNumberText, FarOverfullTextTakesTheExponentForm) {
  const FieldCase cases[] = {
      {12345678.0f, "###", "%1.234568E+07", "overfull by 5"},
      {-1234567.0f, "###", "%-1.234567E+06", "the minus and seven digits are overfull by 5"},
      {-12345678.0f, "####.##", "%-1.234568E+07", "overfull by 5 in the wide field"},
      {123456789.0f, "####.##", "%1.234568E+08", "nine whole digits and two decimals"},
      {std::numeric_limits<float>::max(), "####.##", "%3.402823E+38", "the largest single"},
      {-1e30f, "###", "%-1E+30", "a single significant digit"},
  };
  for (const FieldCase& row : cases) {
    EXPECT_EQ(field_number_text(row.x, row.pattern), row.text) << row.x << " with " << row.pattern << ": " << row.shows;
  }
}

// The same width rules hold here: "Inf" just fills "###", "-Inf" is one character too long and
// gets the percent sign, and "NaN" is padded to 7 characters.
TEST(FieldNumberText, NonFiniteValuesGiveShortTexts) {
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(field_number_text(infinity, "###"), "Inf");
  EXPECT_EQ(field_number_text(-infinity, "###"), "%-Inf");
  EXPECT_EQ(field_number_text(std::numeric_limits<float>::quiet_NaN(), "####.##"), "    NaN");
}

}  // namespace
