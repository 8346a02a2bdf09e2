// Astronomy Engine (npm astronomy-engine) finding the benchmark's nights' events, for
// bench/compare_peers.py: the same sites, nights and events as its PyEphem timing. Sunset and
// sunrise are the sun's centre at -0:50 and twilight its centre at -18 degrees, without
// refraction (SearchAltitude); the moon's setting or rising is its upper limb at the horizon
// with the standard refraction of 34 arcminutes (SearchRiseSet), the same as its upper limb at
// -0:34 without refraction; each the first after local noon of the night's date. Which moon
// event a night has comes from the moon's phase angle at 9 p.m. (the setting below 190 degrees).
//
//   node astronomy_engine_nights.js JSON
//
// JSON: {"module": path of astronomy-engine, "sites": [[name, lat, lon, zone], ...],
// "years": [...], "nights_per_year": N, "sunset": degrees, "twilight": degrees,
// "setting_below_aspect": degrees}. Prints {"ns_per_night": processor time a night}.
"use strict";

const NOON_HOURS = 12;
const MS_PER_HOUR = 3600 * 1000;
const NINE_PM_FROM_NOON_DAYS = 9 / 24;
const SEARCH_DAYS = 1;        // the sun's events within a day of the time they are looked for from
const MOON_SEARCH_DAYS = 2;   // the moon's next setting or rising comes within 24.9 hours
const NS_PER_MICROSECOND = 1000;

function sunEvents(astronomy, observer, noon, altitude) {
  const setting = astronomy.SearchAltitude(astronomy.Body.Sun, observer, -1, noon, SEARCH_DAYS,
                                           altitude);
  if (setting === null) return null;
  return [setting,
          astronomy.SearchAltitude(astronomy.Body.Sun, observer, +1, setting, SEARCH_DAYS,
                                   altitude)];
}

function moonEvent(astronomy, observer, noon, settingBelowAspect) {
  const sets = astronomy.MoonPhase(noon.AddDays(NINE_PM_FROM_NOON_DAYS)) < settingBelowAspect;
  return astronomy.SearchRiseSet(astronomy.Body.Moon, observer, sets ? -1 : +1, noon,
                                 MOON_SEARCH_DAYS);
}

function main() {
  const request = JSON.parse(process.argv[2]);
  const astronomy = require(request.module);
  let nights = 0;
  const started = process.cpuUsage();
  for (const [, latitude, longitude, zone] of request.sites) {
    const observer = new astronomy.Observer(Number(latitude), Number(longitude), 0);
    for (const year of request.years) {
      for (let index = 0; index < request.nights_per_year; ++index) {
        const utcNoon = Date.UTC(year, 0, 1 + index, NOON_HOURS) - Number(zone) * MS_PER_HOUR;
        const noon = astronomy.MakeTime(new Date(utcNoon));
        sunEvents(astronomy, observer, noon, request.sunset);
        sunEvents(astronomy, observer, noon, request.twilight);
        moonEvent(astronomy, observer, noon, request.setting_below_aspect);
        nights += 1;
      }
    }
  }
  const used = process.cpuUsage(started);
  const microseconds = used.user + used.system;
  console.log(JSON.stringify({ns_per_night: microseconds * NS_PER_MICROSECOND / nights}));
}

main();
