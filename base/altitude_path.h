#pragma once
// How a body's path through a night meets one altitude: the model's daily circle and the
// precise ephemeris's sampled altitudes say it alike.

// How a body's daily circle lies against the altitude.
enum class AltitudePath {
  crosses,      // it sets and rises through the altitude
  stays_above,  // it never goes below it (at most touches it once)
  stays_below,  // it never comes up above it (at most touches it once)
};
