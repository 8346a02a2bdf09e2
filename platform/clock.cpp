#include "platform/clock.h"

#include <ctime>
#include <optional>

namespace {

// The date set by --today; the local date when empty.
std::optional<ClockDate> today_override;

}  // namespace

ClockDate today() {
  if (today_override) return *today_override;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void set_today(const ClockDate& date) { today_override = date; }
