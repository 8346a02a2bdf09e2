/*
 * Raises the Overflow failure for values as_single() cannot store.
 */
#include "base/single.h"

#include "base/failure.h"

void fail_single_overflow() { fail("Overflow", "computing the night's sun and moon"); }
