#include "chart/night_record.h"

#include "console/failure.h"
#include "console/files.h"

bool read_night_record(ChartLayout& layout) {
  try {
    layout.record_text = read_file_item(report_channel, ItemKind::text).text;
    return true;
  } catch (const Failure&) {
    return false;  // a short or unreadable file ends the chart's nights, without a message
  }
}
