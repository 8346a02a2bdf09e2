// A night is computed without taking memory from the heap: its values are numbers and short
// texts, so a report of many nights costs no allocation per night.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "night/night.h"
#include "night/night_sky.h"

namespace {

long heap_allocations = 0;  // operator new calls in this test program

}  // namespace

void* operator new(std::size_t size) {
  ++heap_allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(Night, ComputingNightsTakesNoHeapMemory) {
  // Nights with every kind of sun and moon: crossings, midnight sun, polar night, the moon up
  // or down all day; in both halves and whole.
  const NightSite sites[] = {{33.75f, -84.39f, -5}, {69.65f, 18.96f, 1}, {-77.8f, 166.7f, 12},
                             {80, 15, 1}, {0, 0, 0}};
  const DayNumber first = day_number({1990, 1, 1});
  long nights = 0;
  const long before = heap_allocations;
  for (const NightSite& site : sites) {
    for (float day = 0; day < 366; ++day) {
      const Night whole = compute_night(site, first + day, day + 1);
      const Night halves = with_moon_half(site, sun_half_of_night(site, first + day, day + 1));
      nights += whole.record.moon_event_time == halves.record.moon_event_time;
    }
  }
  EXPECT_EQ(heap_allocations - before, 0);
  EXPECT_EQ(nights, 5 * 366);
}

}  // namespace

namespace {

TEST(WholeNight, ComputingWholeNightsTakesNoHeapMemory) {
  // The midnight sun, the polar night, summer-time changes, a fixed offset; the zones are read
  // (which takes memory once) before counting.
  const SkySite sites[] = {{51.5, -0.12, 0}, {69.65, 18.96, 10}, {-31.55, 159.08, 0}};
  const Zone zones[] = {*zone_from_text("Europe/London"), *zone_from_text("Europe/Oslo"),
                        *zone_from_text("Australia/Lord_Howe"), *zone_from_text("-5:30")};
  const std::chrono::sys_days first{std::chrono::year{2026} / 1 / 1};
  NightOptions options;
  options.custom_level = -3;
  for (const Zone& zone : zones) whole_night(sites[0], zone, first, options);
  long events = 0;
  const long before = heap_allocations;
  for (const SkySite& site : sites)
    for (const Zone& zone : zones)
      for (int day = 0; day < 366; day += 3) {
        const WholeNight night = whole_night(site, zone, first + std::chrono::days{day}, options);
        events += night.sunset.count + night.moon.count;
        for (int i = 0; i < night.moon.count; ++i)
          events += local_time(zone, night.moon.crossings[i].time).summer_time;
      }
  EXPECT_EQ(heap_allocations - before, 0);
  EXPECT_GT(events, 0);
}

}  // namespace
