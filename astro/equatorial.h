#pragma once
// Ecliptic and equatorial places, and the conversion between them.

struct EclipticPosition {
  float longitude = 0;  // degrees along the ecliptic from the vernal equinox
  float latitude = 0;   // degrees north (+) or south (-) of the ecliptic
};

struct EquatorialPosition {
  float right_ascension = 0;  // degrees in (0, 360]; divided by 15 it is hours
  float declination = 0;      // degrees in [-90, 90], north positive
};

// The equatorial place of an ecliptic place, with the obliquity fixed at 23.44184 degrees.
EquatorialPosition ecliptic_to_equatorial(EclipticPosition ecliptic);
