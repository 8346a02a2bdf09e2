#include "chart/night_record.h"

#include "base/failure.h"
#include "console/files.h"

std::optional<std::string> read_night_record(FileChannels& files) {
  try {
    return read_file_item(files, report_channel, ItemKind::text).text;
  } catch (const Failure&) {
    return std::nullopt;  // a short or unreadable file ends the chart's nights, without a message
  }
}
