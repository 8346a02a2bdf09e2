#pragma once
// Latitudes and longitudes as people write them:
//   decimal degrees            51.5   -0.12   +51.5
//   a hemisphere letter        51.5N  N51.5   104.99W  w104.99  51.5 N
//   degrees, minutes, seconds  51°30'N  51°30'15"N  51:30:00  51 30 N  -104:59:24
// North and east are positive; a letter and a sign together are refused, as is a letter of the
// other axis (51.5E for a latitude). Minutes and seconds are below 60; only the last part may
// have a fraction.
#include <optional>
#include <string>
#include <string_view>

enum class CoordinateAxis { latitude, longitude };

struct CoordinateReading {
  std::optional<double> degrees;  // north and east positive, within [-90, 90] or [-180, 180];
                                  // none when the text is refused
  bool plain_decimal = false;     // written as a signed decimal number, no letter, no minutes
  bool out_of_range = false;      // refused: read as degrees, but beyond the axis's range
  std::string error;              // when refused, one line: what was read and what is accepted
};

CoordinateReading read_coordinate(std::string_view text, CoordinateAxis axis);

// The forms accepted, with examples for the axis: the end of a refusal's line.
std::string coordinate_forms(CoordinateAxis axis);

// A coordinate answer of the classic dialogue made a text its number reader reads rightly:
// kept when empty (it reads as 0) or plain decimal, else replaced by its decimal degrees to
// single precision ("N51.5" becomes "51.5", "104.99W" "-104.99"). Returns the reading.
CoordinateReading read_coordinate_answer(std::string& text, CoordinateAxis axis);
