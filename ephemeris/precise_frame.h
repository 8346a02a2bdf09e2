#pragma once
// The true equator and equinox of date, and the Earth's rotation against them.
//
// Times here and in the other precise_ files are days from J2000.0 (JD 2451545.0): TT for the
// positions, UT1 (taken as the clock's universal time) for the Earth's rotation.

// The frame of one instant. Over a night it moves by less than 0.1 arcsecond, so one serves
// every instant of a night and, for the moon's elongation, the month before it.
struct DateFrame {
  double gcrs_to_true[3][3] = {};  // GCRS to the true equator and equinox of date
  double true_obliquity = 0;       // radians, the ecliptic of date against the true equator
  double sidereal_offset = 0;      // radians: apparent sidereal time minus Earth rotation angle
};

// The frame at the instant tt (TT) whose universal time is ut: IAU 2000B precession-nutation
// (eraPn00b), the equation of the equinoxes (eraEe00) and Greenwich mean sidereal time
// (eraGmst00).
DateFrame frame_of_date(double tt, double ut);

// Greenwich apparent sidereal time at ut (UT1), radians in [0, 2 pi): the Earth rotation angle
// (eraEra00) plus the frame's offset.
double apparent_sidereal_time(const DateFrame& frame, double ut);

// A vector of the GCRS turned into the true equator and equinox of date.
void to_true_equator(const DateFrame& frame, const double gcrs[3], double of_date[3]);
