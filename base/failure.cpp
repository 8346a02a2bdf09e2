/*
 * Moves both texts into a Failure and throws it.
 */
#include "base/failure.h"

#include <utility>

void fail(std::string message, std::string where) {
  throw Failure{std::move(message), std::move(where)};
}
