#pragma once
// TT minus UT, the clock's lag behind the uniform time scale of the ephemerides.

// TT - UT in seconds for a decimal year (2000.5 is the middle of 2000): the polynomial fit of
// Espenak and Meeus (2006), as used for NASA's Five Millennium Canon of Solar Eclipses. Within
// about a second of the observed values from 1900 to the present; beyond its pieces (before
// -500, after 2150) the long-term parabola -20 + 32 u^2. Finite for every finite year.
double delta_t_seconds(double year);

// The decimal year of a Julian date (any time scale): 2000.0 at 2000 January 1, 0 h.
double decimal_year(double julian_date);
