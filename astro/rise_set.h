#pragma once
// The local sidereal times at which a body crosses an altitude, setting and rising.
#include "base/altitude_path.h"

struct RiseSetTimes {
  float setting = 0;  // local sidereal time, hours in (0, 24]; 0 when the body stays above or below
  float rising = 0;   // local sidereal time, hours in (0, 24]; 0 likewise
  AltitudePath path = AltitudePath::crosses;  // a body that just touches the altitude has
                                              // setting equal to rising
};

// The times of a body at right ascension and declination (degrees) for the site's latitude and
// the altitude (degrees): -0.85 sunset and sunrise, -18 twilight, 0.1 the moon.
RiseSetTimes rise_set_sidereal_times(float right_ascension, float declination, float latitude,
                                     float altitude);
