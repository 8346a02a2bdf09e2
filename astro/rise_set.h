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

// rise_set_sidereal_times() in steps, for a caller that takes the maths library's calls of many
// bodies at once. The angle in degrees as radians; the argument whose cosine is the sine of the
// altitude; the cosine of the hour angle at the altitude, as stored; the times from it and the
// arctangent of arc_sine_half_tangent() of it (read only when it lies in [-1, 1]).
double rise_set_radians(float degrees);
double altitude_complement_radians(float altitude);
struct RiseSetTrig {
  double altitude_sine;  // cos(altitude_complement_radians(altitude))
  double latitude_sine, latitude_cosine;
  double declination_sine, declination_cosine;
};
float hour_angle_cosine(const RiseSetTrig& trig);
// How the body's circle meets the altitude, from that cosine: beyond [-1, 1] it does not cross,
// at -1 or 1 exactly it only touches.
AltitudePath rise_set_path(float cosine);
RiseSetTimes rise_set_from_cosine(float right_ascension, float cosine, double arctangent);
