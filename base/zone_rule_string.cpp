/*
 * Takes the POSIX rule from the end of a zone file and answers offset and clock questions by it.
 * zone_file_rule_string() reads and parses the text once; the RuleString it returns then goes to
 * rule_string_info() for an instant or to rule_string_utc() for a clock reading, and neither opens
 * the file again.
 */
#include "base/zone_rule_string.h"

#include <exception>
#include <fstream>
#include <iterator>

#include <date/ptz.h>

class RuleString {
 public:
  explicit RuleString(const std::string& text) : zone(text) {}
  Posix::time_zone zone;
};

namespace {

constexpr std::streamoff longest_rule_string = 256;  // bytes read from the file's end

// The last line of the file: its rule string after the TZif data (empty when there is none).
std::string last_line(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 2) return {};
  const std::streamoff from = size > longest_rule_string ? size - longest_rule_string : 0;
  file.seekg(from);
  std::string tail((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (tail.empty() || tail.back() != '\n') return {};
  tail.pop_back();
  // The rule stands between two newlines, so an empty one gives an empty text. Without an earlier
  // newline in the tail the line may be cut, and counts as none.
  const std::size_t line_start = tail.rfind('\n');
  return line_start == std::string::npos ? std::string() : tail.substr(line_start + 1);
}

}  // namespace

std::shared_ptr<const RuleString> zone_file_rule_string(const std::string& path) {
  const std::string text = last_line(path);
  // A comma comes before the change dates; "<+0530>-5:30" has none, so its offset never changes.
  if (text.empty() || text.find(',') == std::string::npos) return nullptr;
  try {
    return std::make_shared<const RuleString>(text);
  } catch (const std::exception&) {
    return nullptr;
  }
}

RuleStringInfo rule_string_info(const RuleString& rule, long long utc_seconds) {
  const date::sys_info info =
      rule.zone.get_info(date::sys_seconds{std::chrono::seconds{utc_seconds}});
  return {info.offset.count(), info.save != std::chrono::minutes{0}, info.abbrev};
}

long long rule_string_utc(const RuleString& rule, long long local_seconds) {
  const date::local_seconds clock{std::chrono::seconds{local_seconds}};
  const date::local_info info = rule.zone.get_info(clock);
  if (info.result == date::local_info::nonexistent)
    return info.second.begin.time_since_epoch().count();
  // With "GMT0BST,M3.5.0/1,M10.5.0" a skipped 01:30 has returned 01:00 UTC above; a repeated 01:30
  // takes first's 3600 s and gives 00:30 UTC.
  return (clock.time_since_epoch() - info.first.offset).count();
}
