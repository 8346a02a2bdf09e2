#pragma once
// The planner's two commands, run from the command line alone: `kestavo nights` and
// `kestavo now`. Each returns the program's exit status.
#include <optional>
#include <string>

#include "app/command_line.h"
#include "planner/plan_request.h"

inline constexpr const char* program_version = "1.0.0";

// The site of a planner command, or the line that says why there is none.
struct SiteChoice {
  std::optional<PlanSite> site;
  std::string error;
};

// The place from --lat and --long (both or neither), else site.cfg's; the zone from --tz,
// else site.cfg's hours when the place is its, else the system's; the name from --name, else
// site.cfg's, else the place. Only reads site.cfg.
SiteChoice plan_site(const PlannerLine& line);

// Writes the nights asked for; 0, or 2 when the site or the output file cannot be had.
int run_nights_command(const CommandLine& line);

// Writes the sky's state at the instant; 0 when dark by the moon rule, 1 when not, 2 when the
// site cannot be had.
int run_now_command(const CommandLine& line);
