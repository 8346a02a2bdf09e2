#pragma once
// What the fault tests look at after a run: the names a folder holds, and the earlier report
// that a run must leave as it was.
#include <filesystem>
#include <set>
#include <string>

inline const std::string earlier_report = "an earlier report\r\n";

inline std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}
