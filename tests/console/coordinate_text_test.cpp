// Coordinates as people write them: each accepted text with its value, each refused one with
// the line that says why.
#include "console/coordinate_text.h"

#include <gtest/gtest.h>

namespace {

// The axis decides which hemisphere letters are accepted and which bound applies: 51.5N reads as a
// latitude but is refused as a longitude.
constexpr CoordinateAxis lat = CoordinateAxis::latitude;
constexpr CoordinateAxis lon = CoordinateAxis::longitude;

TEST(CoordinateText, AcceptedTextsAndTheirValues) {
  struct Case {
    const char* text;
    CoordinateAxis axis;
    double degrees;
    // True only for a bare signed decimal, blanks around it allowed. A hemisphere letter, a degree
    // sign or a second field makes it false, even where the value is the same 51.5.
    bool plain;
  };
  // The sign or letter covers the whole value, not just its degrees: -104:59:24 is -(104 + 59/60 +
  // 24/3600) = -104.99. A fraction may stand in the last field, as in 51 30.5.
  const Case cases[] = {
      {"51.5", lat, 51.5, true},          {"-0.12", lon, -0.12, true},
      {"+33.75", lat, 33.75, true},       {" 51.5 ", lat, 51.5, true},
      {".5", lat, 0.5, true},             {"90", lat, 90, true},
      {"-180", lon, -180, true},          {"51.5N", lat, 51.5, false},
      {"N51.5", lat, 51.5, false},        {"n51.5", lat, 51.5, false},
      {"51.5 N", lat, 51.5, false},       {"33.9S", lat, -33.9, false},
      {"104.99W", lon, -104.99, false},   {"W104.99", lon, -104.99, false},
      {"151.2E", lon, 151.2, false},      {"51°30'N", lat, 51.5, false},
      {"51°30′N", lat, 51.5, false},      {"51:30:00", lat, 51.5, false},
      {"51 30 N", lat, 51.5, false},      {"51 30", lat, 51.5, false},
      {"-104:59:24", lon, -104.99, false}, {"104°59'24\"W", lon, -104.99, false},
      {"0:30", lat, 0.5, false},          {"51°", lat, 51, false},
      {"51 30.5", lat, 51 + 30.5 / 60, false},
  };
  for (const Case& c : cases) {
    const CoordinateReading reading = read_coordinate(c.text, c.axis);
    // An empty optional must not be dereferenced below, so the first unread text ends the whole
    // test here.
    ASSERT_TRUE(reading.degrees.has_value()) << c.text << ": " << reading.error;
    // Sixtieths have no exact binary form, so sums of minutes and seconds are compared within a
    // tolerance.
    EXPECT_NEAR(*reading.degrees, c.degrees, 1e-9) << c.text;
    EXPECT_EQ(reading.plain_decimal, c.plain) << c.text;
    EXPECT_EQ(reading.error, "") << c.text;
  }
}

TEST(CoordinateText, RefusedTextsSayWhatWasReadAndWhatIsAccepted) {
  struct Case {
    const char* text;
    CoordinateAxis axis;
    const char* why;  // the part of the line that names the fault
  };
  // A sign together with a letter is refused, as are minutes of 60 and a fraction before the last
  // field. 90 0 1 S is well formed but lies one second beyond the pole, so it fails on range.
  const Case cases[] = {
      {"fifty", lat, "not a number of degrees"},  {"", lat, "not a number of degrees"},
      {"N", lat, "not a number of degrees"},      {"51.5E", lat, "not a number of degrees"},
      {"51.5N", lon, "not a number of degrees"},  {"-51.5N", lat, "not a number of degrees"},
      {"N-51.5", lat, "not a number of degrees"}, {"51.5.1", lat, "not a number of degrees"},
      {"5e1", lat, "not a number of degrees"},    {"51:60", lat, "not a number of degrees"},
      {"51.5:30", lat, "not a number of degrees"}, {"1:2:3:4", lat, "not a number of degrees"},
      {":51", lat, "not a number of degrees"},    {"inf", lat, "not a number of degrees"},
      {"91", lat, "is out of range"},             {"90 0 1 S", lat, "is out of range"},
      {"180.5W", lon, "is out of range"},
  };
  for (const Case& c : cases) {
    const CoordinateReading reading = read_coordinate(c.text, c.axis);
    EXPECT_FALSE(reading.degrees.has_value()) << c.text;
    // The flag has to be set for the range cases and clear for unreadable texts, so a caller can
    // tell the two apart without parsing the line.
    EXPECT_EQ(reading.out_of_range, std::string(c.why) == "is out of range") << c.text;
    EXPECT_NE(reading.error.find("\"" + std::string(c.text) + "\""), std::string::npos)
        << c.text << ": " << reading.error;
    EXPECT_NE(reading.error.find(c.why), std::string::npos) << c.text << ": " << reading.error;
    // The refusal has to stay a single line.
    EXPECT_EQ(reading.error.find('\n'), std::string::npos) << c.text;
  }
  EXPECT_EQ(read_coordinate("fifty", lat).error,
            "cannot read \"fifty\" as a latitude: not a number of degrees; use 51.5, -33.9, "
            "51.5N, N51.5, 51°30'N, 51:30:00 or 51 30 N");
  EXPECT_EQ(read_coordinate("181", lon).error,
            "\"181\" is out of range: a longitude is from -180 to 180 degrees (180W to 180E)");
}

TEST(CoordinateText, DialogueAnswersBecomeTextsTheNumberReaderReads) {
  struct Case {
    const char* typed;
    CoordinateAxis axis;
    const char* kept;  // the text afterwards; nullptr: refused
  };
  // A plain decimal keeps its spelling, down to the last zero of -84.390; other forms are
  // rewritten as a signed decimal. An empty answer is accepted and stays empty, which is why
  // refusal is marked by nullptr and not by "".
  const Case cases[] = {
      {"", lat, ""},           {"33.75", lat, "33.75"},     {"-84.390", lon, "-84.390"},
      {"N51.5", lat, "51.5"},  {"104.99W", lon, "-104.99"}, {"51:30:00", lat, "51.5"},
      {"fifty", lat, nullptr}, {"95", lat, nullptr},
  };
  for (const Case& c : cases) {
    std::string text = c.typed;
    const CoordinateReading reading = read_coordinate_answer(text, c.axis);
    EXPECT_EQ(reading.degrees.has_value(), c.kept != nullptr) << c.typed;
    if (c.kept) {
      EXPECT_EQ(text, c.kept) << c.typed;
    }
  }
}

}  // namespace
