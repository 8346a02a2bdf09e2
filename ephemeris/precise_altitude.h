#pragma once
// A body's altitude as seen from a site on the Earth's surface.
//
// observing_site
//   Given:      latitude, longitude   geodetic degrees, north and east positive
//   Returned:   the site's geocentric position on WGS84 at sea level, au
//   Notes:      eraGd2gc's status is checked; it refuses only an ellipsoid that WGS84 is not
//   References: ERFA eraGd2gc; NIMA TR8350.2 (WGS84)
// topocentric_altitude
//   Given:      site, sidereal_time (radians), place (geocentric, of date), radius (au)
//   Returned:   the altitude of the centre (radius 0) or of the upper limb, degrees
//   Notes:      parallax from the site's position; no refraction, no polar motion, no
//               diurnal aberration (under 0.3 arcsecond)
//   Valid:      any year: geometry only
#include "ephemeris/precise_place.h"

// An observing site on the WGS84 ellipsoid, at sea level.
struct ObservingSite {
  double latitude = 0;      // radians, geodetic, north positive, [-pi/2, pi/2]
  double longitude = 0;     // radians, east positive
  double position[3] = {};  // au, geocentric, terrestrial axes (x towards longitude 0)
  double zenith[3] = {};    // the ellipsoid's normal there, a unit vector, terrestrial axes
};

// The site at a geodetic latitude and longitude in degrees (eraGd2gc); the latitude is held
// to [-90, 90].
ObservingSite observing_site(double latitude, double longitude);

// The sine of the altitude at which the site sees the centre of a body at a geocentric place
// when the Greenwich apparent sidereal time is sidereal_time (radians): topocentric, without
// refraction, in [-1, 1].
double topocentric_altitude_sine(const ObservingSite& site, double sidereal_time,
                                 const BodyPlace& place);

// The altitude in degrees at which the site sees a body at a geocentric place when
// the Greenwich apparent sidereal time is sidereal_time (radians): topocentric, without
// refraction; of the body's centre, in [-90, 90], or of its upper limb when radius (au) is
// above 0.
double topocentric_altitude(const ObservingSite& site, double sidereal_time,
                            const BodyPlace& place, double radius);
