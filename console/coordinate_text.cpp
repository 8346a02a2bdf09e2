/*
 * Turns a typed latitude or longitude into signed decimal degrees, or into a refusal that quotes
 * the text. A reading first takes a hemisphere letter or a sign off the text, then splits the rest
 * at separators into one to three numbers and sums them as degrees, minutes and seconds. The sign
 * is applied after the sum has passed the axis's limit, so both hemispheres share one range check.
 * Letters, limit and example forms come from the axis's AxisWords entry, which keeps the parsing
 * itself free of axis cases.
 */
#include "console/coordinate_text.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "console/decimal_text.h"

namespace {

constexpr double minutes_per_degree = 60;
constexpr double seconds_per_degree = 3600;

struct AxisWords {
  const char* name;       // "latitude"
  char positive;          // 'N'
  char negative;          // 'S'
  double largest;         // degrees either way
  const char* examples;   // the forms, written for this axis
};

constexpr AxisWords latitude_words{"latitude", 'N', 'S', 90,
                                   "51.5, -33.9, 51.5N, N51.5, 51°30'N, 51:30:00 or 51 30 N"};
constexpr AxisWords longitude_words{"longitude", 'E', 'W', 180,
                                    "-0.12, 104.99W, W104.99, 104°59'W, -104:59:24 or 104 59 24 W"};

const AxisWords& words_for(CoordinateAxis axis) {
  return axis == CoordinateAxis::latitude ? latitude_words : longitude_words;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of the separator at the start of text (blank, colon, degree, minute and second
// marks in ASCII or UTF-8); 0 when none starts there.
std::size_t separator_length(std::string_view text) {
  // The marks beyond ASCII take two or three bytes in UTF-8, so the mark's own size is returned:
  // removing one byte would leave the rest of the mark in the next number.
  for (std::string_view mark : {" ", ":", "'", "\"", "\u00B0", "\u2032", "\u2033", "\u00BA"})
    if (text.starts_with(mark)) return mark.size();
  return 0;
}

// The numbers of a degrees[, minutes[, seconds]] text, split at runs of separators; empty when
// a part is no plain unsigned number.
std::vector<std::string_view> sexagesimal_parts(std::string_view text) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    std::size_t length = 0;
    while (length < text.size() && separator_length(text.substr(length)) == 0) ++length;
    if (length == 0) return {};  // a separator before any number
    parts.push_back(text.substr(0, length));
    // The whole run of separators goes at once, so "51° 30'" gives 51 and 30, and the mark at the
    // end adds no empty part.
    text.remove_prefix(length);
    while (std::size_t mark = separator_length(text)) text.remove_prefix(mark);
  }
  return parts;
}

// Degrees from one to three unsigned parts; none when a part is malformed or out of range.
std::optional<double> degrees_of(const std::vector<std::string_view>& parts) {
  // No parts is also how sexagesimal_parts() reports a separator before the first number.
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  const double scale[] = {1, minutes_per_degree, seconds_per_degree};
  double degrees = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // decimal_from_text() would accept a sign, so it is refused here: this stops "51 -30", a
    // doubled sign, and a sign beside a letter. front() needs a part that is not empty, which
    // sexagesimal_parts() ensures.
    if (parts[i].front() == '+' || parts[i].front() == '-') return std::nullopt;
    const std::optional<double> value = decimal_from_text(parts[i]);
    const bool last = i + 1 == parts.size();
    // Only the last part may have a fraction: "51.5 30" is refused because 51.5 differs from its
    // floor, 51.
    if (!value || (!last && *value != std::floor(*value))) return std::nullopt;
    // 60 bounds both minutes and seconds; the degrees, part 0, are left to the caller's check
    // against the axis.
    if (i > 0 && *value >= minutes_per_degree) return std::nullopt;
    // For "104 59 24" this adds 104, 59/60 and 24/3600, giving 104.99.
    degrees += *value / scale[i];
  }
  return degrees;
}

CoordinateReading refused(std::string_view text, const AxisWords& words, const char* why) {
  return {std::nullopt, false, false,
          std::string("cannot read \"") + std::string(text) + "\" as a " + words.name + ": " + why +
              "; use " + words.examples};
}

}  // namespace

std::string coordinate_forms(CoordinateAxis axis) { return words_for(axis).examples; }

CoordinateReading read_coordinate(std::string_view text, CoordinateAxis axis) {
  const AxisWords& words = words_for(axis);
  std::string_view body = trimmed(text);
  int sign = 1;
  bool lettered = false;
  if (!body.empty()) {
    const char first = upper(body.front()), last = upper(body.back());
    for (const char letter : {words.positive, words.negative}) {
      if (first == letter || last == letter) {
        lettered = true;
        sign = letter == words.positive ? 1 : -1;
        // Only one letter is removed, the front one first, so in "N51.5N" the second stays and is
        // refused as no number. Trimming again lets "N 51.5" through, whose blank would otherwise
        // be a separator before the first number.
        body = trimmed(first == letter ? body.substr(1) : body.substr(0, body.size() - 1));
        break;
      }
    }
  }
  // A sign is taken only when there was no letter; beside a letter it stays in the body and
  // degrees_of() refuses it.
  if (!lettered && !body.empty() && (body.front() == '-' || body.front() == '+')) {
    if (body.front() == '-') sign = -1;
    body.remove_prefix(1);
  }
  const std::vector<std::string_view> parts = sexagesimal_parts(body);
  const std::optional<double> degrees = degrees_of(parts);
  if (!degrees) return refused(text, words, "not a number of degrees");
  // The value is still unsigned here, so one comparison covers both ends of the range; exactly 90
  // or 180 passes.
  if (*degrees > words.largest) {
    const std::string range = std::to_string(static_cast<int>(words.largest));
    return {std::nullopt, false, true,
            std::string("\"") + std::string(text) + "\" is out of range: a " + words.name +
                " is from -" + range + " to " + range + " degrees (" + range + words.negative +
                " to " + range + words.positive + ")"};
  }
  // The one part must be the whole body: "51.5°" also has a single part, but its mark makes it not
  // plain.
  const bool plain = !lettered && parts.size() == 1 && parts.front() == body;
  return {sign * *degrees, plain, false, {}};
}

CoordinateReading read_coordinate_answer(std::string& text, CoordinateAxis axis) {
  if (text.empty()) return {0.0, true, false, {}};
  CoordinateReading reading = read_coordinate(text, axis);
  // A refused or plain text is left as the caller wrote it.
  if (!reading.degrees || reading.plain_decimal) return reading;
  char decimal[32];
  // to_chars writes the shortest digits that give back the same single, so a rounding error in the
  // double sum does not show up as a long tail of digits.
  text.assign(decimal, std::to_chars(decimal, decimal + sizeof decimal,
                                     static_cast<float>(*reading.degrees)).ptr);
  return reading;
}
