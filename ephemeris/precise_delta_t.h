#pragma once
// TT minus UT, the clock's lag behind the uniform time scale of the ephemerides.
//
// delta_t_seconds
//   Given:      year      decimal year (any finite value)
//   Returned:   TT - UT, seconds
//   Notes:      the polynomial pieces of the fit; no leap seconds or observed values are
//               read, so the present and the future are the fit's prediction
//   Valid:      within about a second of the observed values from 1900 to the present;
//               pieces from -500 to 2150, the long-term parabola outside them (its
//               uncertainty grows to minutes by the year 0 and by 2500)
//   References: Espenak, F. & Meeus, J. 2006, Five Millennium Canon of Solar Eclipses,
//               NASA/TP-2006-214141; Morrison, L. & Stephenson, F. 2004, J. Hist. Astron. 35
// decimal_year
//   Given:      julian_date  a Julian date    Returned: the decimal year

// TT - UT in seconds for a decimal year (2000.5 is the middle of 2000): the polynomial fit of
// Espenak and Meeus (2006), as used for NASA's Five Millennium Canon of Solar Eclipses. Within
// about a second of the observed values from 1900 to the present; beyond its pieces (before
// -500, after 2150) the long-term parabola -20 + 32 u^2. Finite for every finite year.
double delta_t_seconds(double year);

// The decimal year of a Julian date (any time scale): 2000.0 at 2000 January 1, 0 h.
double decimal_year(double julian_date);
