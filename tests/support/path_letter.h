#pragma once
// One letter for how a body met an altitude, for the tools that print nights for the
// comparisons with an ephemeris.
#include "astro/rise_set.h"

// c (crosses), a (stays above) or b (stays below).
inline char path_letter(AltitudePath path) {
  switch (path) {
    case AltitudePath::crosses:
      return 'c';
    case AltitudePath::stays_above:
      return 'a';
    case AltitudePath::stays_below:
      return 'b';
  }
  return '?';
}
