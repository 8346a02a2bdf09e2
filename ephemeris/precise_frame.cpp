/*
 * Reduces an instant to one rotation matrix and one sidereal offset, which later calls reuse for
 * other times and vectors.
 */
#include "ephemeris/precise_frame.h"

#include <erfa.h>
#include <erfam.h>

DateFrame frame_of_date(const Instant& instant) {
  const double tt = instant.tt, ut = instant.ut;
  DateFrame frame;
  double dpsi, deps, mean_obliquity;
  double bias[3][3], precession[3][3], bias_precession[3][3], nutation[3][3];
  eraPn00b(ERFA_DJ00, tt, &dpsi, &deps, &mean_obliquity, bias, precession, bias_precession,
           nutation, frame.gcrs_to_true);
  frame.true_obliquity = mean_obliquity + deps;
  const double apparent = eraGmst00(ERFA_DJ00, ut, ERFA_DJ00, tt) +
                          eraEe00(ERFA_DJ00, tt, mean_obliquity, dpsi);
  // The daily turn cancels in the difference, so the offset serves other values of ut. Each angle
  // is wrapped on its own: 0.001 - 6.282 = -6.281 becomes about 0.002.
  frame.sidereal_offset = eraAnpm(apparent - eraEra00(ERFA_DJ00, ut));
  return frame;
}

double apparent_sidereal_time(const DateFrame& frame, double ut) {
  return eraAnp(eraEra00(ERFA_DJ00, ut) + frame.sidereal_offset);
}

// of_date must not overlap gcrs: each row reads all of gcrs after earlier rows are written.
void to_true_equator(const DateFrame& frame, const double gcrs[3], double of_date[3]) {
  for (int row = 0; row < 3; ++row) {
    const double(&r)[3] = frame.gcrs_to_true[row];
    of_date[row] = r[0] * gcrs[0] + r[1] * gcrs[1] + r[2] * gcrs[2];
  }
}
