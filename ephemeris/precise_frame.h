#pragma once
// The true equator and equinox of date, and the Earth's rotation against them.
//
// Times here and in the other precise_ files are days from J2000.0 (JD 2451545.0): TT for the
// positions, UT1 (taken as the clock's universal time) for the Earth's rotation.
//
// frame_of_date
//   Given:      instant   the instant as UT1 and TT
//   Returned:   the GCRS-to-true-of-date matrix (frame bias, precession, nutation), the true
//               obliquity and the apparent sidereal time less the Earth rotation angle
//   Notes:      IAU 2000B nutation (77 terms) instead of 2000A; the frame moves less than
//               0.1 arcsecond in a day, so one frame serves a night
//   Valid:      IAU 2000B within 1 mas of IAU 2000A from 1995 to 2050, a few mas over the
//               20th and 21st centuries; the precession polynomials over several centuries
//   References: ERFA eraPn00b, eraEe00, eraGmst00; McCarthy, D. & Luzum, B. 2003, Celest.
//               Mech. Dyn. Astr. 85, 37 (IAU 2000B); Capitaine, N. et al. 2003, A&A 412, 567
// apparent_sidereal_time
//   Given:      frame, ut (UT1)          Returned: Greenwich apparent sidereal time, radians
//   References: ERFA eraEra00 (the Earth rotation angle, IERS Conventions 2003)
// to_true_equator
//   Given:      frame, a GCRS vector     Returned: the vector on the true equator of date

// An instant on both time scales, days from J2000.0: the same moment as the clock's universal
// time (taken as UT1) and as terrestrial time (TT = UT1 + delta T). Named members, so that a
// routine that needs both cannot be handed them the wrong way round.
struct Instant {
  double ut = 0;  // UT1
  double tt = 0;  // TT
};

// The frame of one instant. Over a night it moves by less than 0.1 arcsecond, so one serves
// every instant of a night and, for the moon's elongation, the month before it.
struct DateFrame {
  double gcrs_to_true[3][3] = {};  // GCRS to the true equator and equinox of date
  double true_obliquity = 0;       // radians, the ecliptic of date against the true equator
  double sidereal_offset = 0;      // radians: apparent sidereal time minus Earth rotation angle
};

// The frame at the instant: IAU 2000B precession-nutation (eraPn00b) at its TT, the equation
// of the equinoxes (eraEe00) and Greenwich mean sidereal time (eraGmst00) at its UT1 and TT.
DateFrame frame_of_date(const Instant& instant);

// Greenwich apparent sidereal time at ut (UT1), radians in [0, 2 pi): the Earth rotation angle
// (eraEra00) plus the frame's offset.
double apparent_sidereal_time(const DateFrame& frame, double ut);

// A vector of the GCRS turned into the true equator and equinox of date.
void to_true_equator(const DateFrame& frame, const double gcrs[3], double of_date[3]);
